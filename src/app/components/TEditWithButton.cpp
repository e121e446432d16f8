/*
 * Builds the shared edit-box-plus-button widget: a line edit with a "..." button beside it, laid
 * out again on each resize, whose click goes to the virtual ButtonOnClick that subclasses fill in.
 */
#include "app/components/TEditWithButton.h"

#include "app/components/EditWithSideControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

TEditWithButton::TEditWithButton(QWidget* parent)
    : QWidget(parent)
    , EditBox(new QLineEdit(this))
    , BrowseButton(new QPushButton(QStringLiteral("..."), this))
{
    // Never the dialog's auto-default button, and focused by Tab only, not by a click.
    BrowseButton->setAutoDefault(false);
    BrowseButton->setFocusPolicy(Qt::TabFocus);
    SizeEditWithSideControl(this, EditBox, ButtonWidth);
    LayoutEditWithSideControl(this, EditBox, BrowseButton, ButtonWidth);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { ButtonOnClick(); });
}

void TEditWithButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutEditWithSideControl(this, EditBox, BrowseButton, ButtonWidth);
}

} // namespace brindlecast::app
