/*
 * Pairs a line edit with a "..." button beside it. The shared side-control helpers size the widget
 * and place both children, and a click on the button calls browse.
 */
#include "app/components/EditWithBrowseButton.h"

#include "app/components/EditWithSideControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

EditWithBrowseButton::EditWithBrowseButton(QWidget* parent)
    : QWidget(parent)
    , editBox(new QLineEdit(this))
    , browseButton(new QPushButton(QStringLiteral("..."), this))
{
    // Not auto-default, so Enter in a dialog does not press it. It takes focus by Tab only, not by
    // click.
    browseButton->setAutoDefault(false);
    browseButton->setFocusPolicy(Qt::TabFocus);
    // Sizing happens once, here; the layout is repeated on every resize.
    SizeEditWithSideControl(this, editBox, kButtonWidth);
    LayoutEditWithSideControl(this, editBox, browseButton, kButtonWidth);
    connect(browseButton, &QPushButton::clicked, this, [this] { browse(); });
}

void EditWithBrowseButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, then both children are placed again for the new size.
    LayoutEditWithSideControl(this, editBox, browseButton, kButtonWidth);
}

} // namespace brindlecast::app
