/*
 * Drives the progress dialog. The run's owner calls startProgress, then stepProgress or
 * setBarPosition, then endProgress. Every close request, the Cancel button included, passes
 * through closeEvent into FormClose, which asks for confirmation. Only a confirmed answer sets the
 * shared CancelRequest and lets the close go through. While the question is open, the asking flag
 * turns any further close request away.
 */
#include "app/components/TFormProgressBarPercent.h"

#include "app/components/CancelRequest.h"
#include "app/components/WindowPlacement.h"
#include "app/dialogs/Dialogs.h"
#include "conversion/RunProgress.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace brindlecast::app
{

TFormProgressBarPercent::TFormProgressBarPercent(
    CancelRequest& cancel, Dialogs& runDialogs, QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , LabelPercent(new QLabel(QStringLiteral("%0"), this))
    , ProgressBarPercent(new QProgressBar(this))
    , ButtonCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , cancelRequest(cancel)
    , dialogs(runDialogs)
{
    setWindowTitle(QStringLiteral("Processing..."));
    setFixedSize(366, 45);
    LabelPercent->move(4, 0);
    LabelPercent->adjustSize();
    ProgressBarPercent->setGeometry(3, 17, 278, 16);
    // Range 0..100 only until startProgress sets the real maximum.
    ProgressBarPercent->setRange(0, 100);
    ProgressBarPercent->setValue(0);
    ProgressBarPercent->setTextVisible(false);
    ButtonCancel->setGeometry(288, 16, 75, 20);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormProgressBarPercent::ButtonCancelClick);
}

void TFormProgressBarPercent::startProgress(int maximum)
{
    ProgressBarPercent->setRange(0, maximum);
    ProgressBarPercent->setValue(0);
    showPercentText();
    // Centred again at each start; raise brings an already visible dialog to the front.
    CentreWindowOver(this, parentWidget());
    if (isVisible())
        raise();
    show();
}

void TFormProgressBarPercent::stepProgress(int position)
{
    ProgressBarPercent->setValue(position);
    showPercentText();
}

void TFormProgressBarPercent::setBarPosition(int position)
{
    ProgressBarPercent->setValue(position);
}

void TFormProgressBarPercent::endProgress()
{
    hide();
}

void TFormProgressBarPercent::ButtonCancelClick()
{
    // close() sends a close event, so the button takes the same confirmation path as the close
    // box.
    close();
}

void TFormProgressBarPercent::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

// Escape is deliberately not bound to Cancel: a stray key press must not even ask.
void TFormProgressBarPercent::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormProgressBarPercent::FormClose(QCloseEvent* event)
{
    // A second close request while the question is open joins the first one.
    if (asking) {
        event->ignore();
        return;
    }
    asking = true;
    const bool confirmed = dialogs.confirm(QStringLiteral("Are You Sure to Cancel the operation"));
    // Cleared before the answer is applied, so a close requested from a questionAnswered handler
    // is asked about again.
    asking = false;
    if (confirmed)
        cancelRequest.request();
    // An unconfirmed close is ignored and the dialog stays open.
    event->setAccepted(confirmed);
    emit questionAnswered();
}

void TFormProgressBarPercent::showPercentText()
{
    LabelPercent->setText(QString::fromStdString(
        PercentText(ProgressBarPercent->value(), ProgressBarPercent->maximum())));
    LabelPercent->adjustSize();
}

} // namespace brindlecast::app
