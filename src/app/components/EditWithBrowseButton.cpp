#include "app/components/EditWithBrowseButton.h"

#include "app/components/EditWithSideControl.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

EditWithBrowseButton::EditWithBrowseButton(QWidget* parent)
    : QWidget(parent)
    , EditBox(new QLineEdit(this))
    , BrowseButton(new QPushButton(QStringLiteral("..."), this))
{
    BrowseButton->setAutoDefault(false);
    BrowseButton->setFocusPolicy(Qt::TabFocus);
    SizeEditWithSideControl(this, EditBox, ButtonWidth);
    LayoutEditWithSideControl(this, EditBox, BrowseButton, ButtonWidth);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { browse(); });
}

void EditWithBrowseButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutEditWithSideControl(this, EditBox, BrowseButton, ButtonWidth);
}

} // namespace brindlecast::app
