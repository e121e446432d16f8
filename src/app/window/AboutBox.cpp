/*
 * Builds the About dialog once: the icon in a column on the left, four text lines beside it and OK
 * underneath. `present` shows it again each time, sized, centred on its screen and raised. OK only
 * hides the box, so the same object is reused.
 */
#include "app/window/AboutBox.h"

#include "app/dialogs/Dialogs.h"
#include "app/window/CommandIcons.h"
#include "app/window/ProgramInfo.h"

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
    // The pixmap is requested at the widget's device pixel ratio, so the 64-pixel picture stays
    // sharp on scaled screens.
    picture->setPixmap(ProgramIcon().pixmap(QSize(64, 64), devicePixelRatioF()));
    auto* product = new QLabel(tr("Brindlecast."));
    product->setObjectName(QStringLiteral("ProductName"));
    QFont large = product->font();
    // The product name is 1.5 times the label's default point size, and bold.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    product->setFont(large);
    auto* version = new QLabel(tr("Version ") + ProgramVersion());
    version->setObjectName(QStringLiteral("Version"));
    auto* licence = new QLabel(ProgramLicence());
    licence->setObjectName(QStringLiteral("Licence"));
    // What a bug report needs: the libraries that read, write and show the pictures.
    auto* libraries = new QLabel(tr("Uses ") + LibraryVersions().join(QStringLiteral(", ")));
    libraries->setObjectName(QStringLiteral("Libraries"));
    // Mouse selection lets the library list be copied.
    libraries->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);

    auto* layout = new QGridLayout(this);
    // SetFixedSize locks the dialog to its layout's size hint: the user cannot resize it, and it
    // grows to fit a long library list.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(18);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setVerticalSpacing(6);
    // The picture spans rows 0 to 3 of column 0; the button box spans both columns of row 4.
    layout->addWidget(picture, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(licence, 2, 1);
    layout->addWidget(libraries, 3, 1, Qt::AlignTop);
    layout->addWidget(buttons, 4, 0, 1, 2);
}

void AboutBox::present()
{
    // adjustSize comes first so that rect() is the final size when centring; the screen's centre
    // minus the box's centre is the top-left point.
    adjustSize();
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    show();
    // raise and activateWindow bring an already open box to the front and give it the focus.
    raise();
    activateWindow();
}

} // namespace brindlecast::app
