#include "app/components/TipOfTheDay.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace brindlecast::app
{
namespace
{

    // Places a control where the window's design puts it, grown to its text where the font
    // needs more room than the design gave it.
    void place(QWidget* control, int left, int top, int width, int height)
    {
        const QSize needed = control->sizeHint();
        control->setGeometry(
            left, top, std::max(width, needed.width()), std::max(height, needed.height()));
    }

} // namespace

TipOfTheDay::TipOfTheDay(Dialogs& dialogs, TipFileReader readFile, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , GroupBox(new QGroupBox(this))
    , PanelMain(new QFrame(GroupBox))
    , Image(new QLabel(PanelMain))
    , LabelTITLE(new QLabel(QStringLiteral("Did you know ... "), PanelMain))
    , LabelDESCRIPTION(new QLabel(PanelMain))
    , ButtonNEXTTIP(new QPushButton(QStringLiteral("Next Tip"), this))
    , ButtonCLOSE(new QPushButton(QStringLiteral("Close"), this))
    , CheckBoxSHOW_TIPS_ON_STARTUP(new QCheckBox(QStringLiteral("Show Tips on Startup"), this))
    , TipContainer(*this, dialogs, std::move(readFile))
{
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setFixedSize(347, 266);

    GroupBox->setGeometry(16, 8, 313, 209);
    PanelMain->setGeometry(12, 16, 289, 180);
    PanelMain->setFrameShape(QFrame::NoFrame);
    PanelMain->setAutoFillBackground(true);
    // A white card with dark text, whatever the desktop's colour scheme.
    QPalette card = PanelMain->palette();
    card.setColor(QPalette::Window, Qt::white);
    card.setColor(QPalette::WindowText, Qt::black);
    PanelMain->setPalette(card);

    Image->setGeometry(8, 8, 32, 32);
    QFont title = LabelTITLE->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 13.0 / 11.0);
    LabelTITLE->setFont(title);
    LabelTITLE->move(48, 16);
    LabelTITLE->adjustSize();
    LabelDESCRIPTION->setGeometry(8, 72, 273, 97);
    LabelDESCRIPTION->setWordWrap(true);
    LabelDESCRIPTION->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDESCRIPTION->setTextFormat(Qt::PlainText);
    LabelTITLE->setTextFormat(Qt::PlainText);

    place(ButtonNEXTTIP, 176, 228, 75, 25);
    place(ButtonCLOSE, 256, 228, 75, 25);
    place(CheckBoxSHOW_TIPS_ON_STARTUP, 16, 236, 129, 17);
    ButtonNEXTTIP->setAutoDefault(false);
    ButtonCLOSE->setDefault(true);
    // "Close" first, so that it holds the focus when the window opens.
    setTabOrder(ButtonCLOSE, CheckBoxSHOW_TIPS_ON_STARTUP);
    setTabOrder(CheckBoxSHOW_TIPS_ON_STARTUP, ButtonNEXTTIP);
    ButtonCLOSE->setFocus();

    connect(ButtonNEXTTIP, &QPushButton::clicked, this, &TipOfTheDay::showNextTip);
    connect(ButtonCLOSE, &QPushButton::clicked, this, &TipOfTheDay::closeTips);
}

void TipOfTheDay::present(const QString& title, const QString& text, const QPixmap& picture)
{
    LabelTITLE->setText(title);
    LabelTITLE->adjustSize();
    // Command-line options such as "-shutdown" must not wrap after their dash; the tips file
    // keeps plain hyphens so that commands copied from it work.
    LabelDESCRIPTION->setText(QString(text).replace(QLatin1Char('-'), QChar(0x2011)));
    Image->setPixmap(picture);
    // A window already open comes to the front; a new one opens there anyway.
    if (isVisible())
        raise();
    show();
    activateWindow();
}

void TipOfTheDay::showNextTip()
{
    TipContainer.ShowNext();
}

void TipOfTheDay::closeTips()
{
    hide();
}

} // namespace brindlecast::app
