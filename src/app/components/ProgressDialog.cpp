/*
 * A fixed-size progress window with a label, a bar and a Cancel button, driven from outside
 * through start, step, bar-position and end calls. Every way of closing it, whether the button,
 * Escape or the window's close, reaches closeEvent. askBeforeClosing then asks a Dialogs service
 * to confirm, refuses any close that arrives while that question is open, and reports the opening
 * of the question and its answer through two signals.
 */
#include "app/components/ProgressDialog.h"

#include "app/components/WindowPlacement.h"
#include "app/dialogs/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace brindlecast::app
{

ProgressDialog::ProgressDialog(Dialogs& runDialogs, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , percentLabel(new QLabel(QStringLiteral("%0"), this))
    , progressBar(new QProgressBar(this))
    , cancelButton(new QPushButton(tr("Cancel"), this))
    , dialogs(runDialogs)
{
    setWindowTitle(tr("Processing..."));
    setFixedSize(366, 45);
    percentLabel->move(4, 0);
    percentLabel->adjustSize();
    progressBar->setGeometry(3, 17, 278, 16);
    // The range stays 0 to 100 until startProgress sets the real maximum.
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    // The bar's own text is hidden, because the label beside it shows the percentage.
    progressBar->setTextVisible(false);
    cancelButton->setGeometry(288, 16, 75, 20);
    // Keeping Cancel from becoming a default button means Enter cannot start a cancel.
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &ProgressDialog::requestCancel);
}

void ProgressDialog::startProgress(int maximum, const QString& percentText)
{
    progressBar->setRange(0, maximum);
    progressBar->setValue(0);
    showPercentText(percentText);
    // The window is centred again on every start, over whatever its owner is now.
    CentreWindowOver(this, parentWidget());
    if (isVisible())
        raise();
    show();
}

void ProgressDialog::stepProgress(int position, const QString& percentText)
{
    progressBar->setValue(position);
    showPercentText(percentText);
}

void ProgressDialog::setBarPosition(int position)
{
    progressBar->setValue(position);
}

void ProgressDialog::endProgress()
{
    hide();
}

void ProgressDialog::requestCancel()
{
    // Going through close() sends the request through closeEvent, so Cancel asks the same question
    // as the close box.
    close();
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    askBeforeClosing(event);
}

// Escape is Cancel, which asks first; a dialog's own Escape would hide it without asking.
void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        requestCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressDialog::askBeforeClosing(QCloseEvent* event)
{
    // A second close request while the question is open joins the first one.
    if (asking) {
        event->ignore();
        return;
    }
    asking = true;
    emit cancelQuestionOpened();
    const bool confirmed = dialogs.confirm(tr("Are You Sure to Cancel the operation"));
    // The flag is cleared before the answer is emitted, so handlers already see isAsking() as
    // false.
    asking = false;
    emit cancelQuestionAnswered(confirmed);
    // Ignoring the event keeps the window open and the run going.
    if (!confirmed)
        event->ignore();
    else
        event->accept();
}

void ProgressDialog::showPercentText(const QString& text)
{
    percentLabel->setText(text);
    // Resizing the label lets a longer text such as a three-digit percentage show in full.
    percentLabel->adjustSize();
}

} // namespace brindlecast::app
