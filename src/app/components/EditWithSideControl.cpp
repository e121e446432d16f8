/*
 * Two geometry helpers for the composite edits: one sets a new control's first size from its edit
 * box, the other splits the control between box and side strip whenever it is resized.
 */
#include "app/components/EditWithSideControl.h"

#include <QWidget>

namespace brindlecast::app
{

void LayoutEditWithSideControl(QWidget* control, QWidget* edit, QWidget* side, int sideWidth)
{
    const QSize client = control->size();
    // For a 120-pixel-wide control and a 16-pixel strip, the box gets 104 pixels and the strip
    // starts at x = 104.
    const int editWidth = client.width() - sideWidth;
    edit->setGeometry(edit->x(), edit->y(), editWidth, client.height());
    side->setGeometry(editWidth, side->y(), sideWidth, client.height());
}

void SizeEditWithSideControl(QWidget* control, QWidget* edit, int sideWidth)
{
    const QSize box = edit->sizeHint();
    edit->setGeometry(0, 0, box.width(), box.height());
    control->resize(box.width() + sideWidth, box.height() + 2);
}

} // namespace brindlecast::app
