#include "app/window/AboutBox.h"

#include "app/dialogs/Dialogs.h"
#include "app/window/CommandIcons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace brindlecast::app
{

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(kApplicationTitle);
    setModal(false);

    auto* picture = new QLabel;
    picture->setPixmap(ProgramIcon().pixmap(QSize(64, 64), devicePixelRatioF()));
    auto* product = new QLabel(QStringLiteral("Brindlecast."));
    product->setObjectName(QStringLiteral("ProductName"));
    QFont large = product->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    product->setFont(large);
    auto* version = new QLabel(QStringLiteral("v1.0"));
    version->setObjectName(QStringLiteral("Version"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(18);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(version, 1, 1, Qt::AlignTop);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

void AboutBox::present()
{
    adjustSize();
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

} // namespace brindlecast::app
