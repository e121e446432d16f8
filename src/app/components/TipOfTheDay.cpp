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
    , tipBox(new QGroupBox(this))
    , tipPanel(new QFrame(tipBox))
    , pictureLabel(new QLabel(tipPanel))
    , titleLabel(new QLabel(tr("Did you know ... "), tipPanel))
    , textLabel(new QLabel(tipPanel))
    , nextTipButton(new QPushButton(tr("Next Tip"), this))
    , closeButton(new QPushButton(tr("Close"), this))
    , showOnStartupCheck(new QCheckBox(tr("Show Tips on Startup"), this))
    , tipList(*this, dialogs, std::move(readFile))
{
    setWindowTitle(tr("Tip of the Day"));
    setFixedSize(347, 266);

    tipBox->setGeometry(16, 8, 313, 209);
    tipPanel->setGeometry(12, 16, 289, 180);
    tipPanel->setFrameShape(QFrame::NoFrame);
    tipPanel->setAutoFillBackground(true);
    // A white card with dark text, whatever the desktop's colour scheme.
    QPalette card = tipPanel->palette();
    card.setColor(QPalette::Window, Qt::white);
    card.setColor(QPalette::WindowText, Qt::black);
    tipPanel->setPalette(card);

    pictureLabel->setGeometry(8, 8, 32, 32);
    QFont title = titleLabel->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 13.0 / 11.0);
    titleLabel->setFont(title);
    titleLabel->move(48, 16);
    titleLabel->adjustSize();
    textLabel->setGeometry(8, 72, 273, 97);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setTextFormat(Qt::PlainText);
    titleLabel->setTextFormat(Qt::PlainText);

    place(nextTipButton, 176, 228, 75, 25);
    place(closeButton, 256, 228, 75, 25);
    place(showOnStartupCheck, 16, 236, 129, 17);
    nextTipButton->setAutoDefault(false);
    closeButton->setDefault(true);
    // "Close" first, so that it holds the focus when the window opens.
    setTabOrder(closeButton, showOnStartupCheck);
    setTabOrder(showOnStartupCheck, nextTipButton);
    closeButton->setFocus();

    connect(nextTipButton, &QPushButton::clicked, this, &TipOfTheDay::showNextTip);
    connect(closeButton, &QPushButton::clicked, this, &TipOfTheDay::closeTips);
}

void TipOfTheDay::present(const QString& title, const QString& text, const QPixmap& picture)
{
    titleLabel->setText(title);
    titleLabel->adjustSize();
    // Command-line options such as "-shutdown" must not wrap after their dash; the tips file
    // keeps plain hyphens so that commands copied from it work.
    textLabel->setText(QString(text).replace(QLatin1Char('-'), QChar(0x2011)));
    pictureLabel->setPixmap(picture);
    // A window already open comes to the front; a new one opens there anyway.
    if (isVisible())
        raise();
    show();
    activateWindow();
}

void TipOfTheDay::showNextTip()
{
    tipList.showNext();
}

void TipOfTheDay::closeTips()
{
    hide();
}

} // namespace brindlecast::app
