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
    , LabelPercent(new QLabel(QStringLiteral("%0"), this))
    , ProgressBarPercent(new QProgressBar(this))
    , ButtonCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , dialogs(runDialogs)
{
    setWindowTitle(QStringLiteral("Processing..."));
    setFixedSize(366, 45);
    LabelPercent->move(4, 0);
    LabelPercent->adjustSize();
    ProgressBarPercent->setGeometry(3, 17, 278, 16);
    ProgressBarPercent->setRange(0, 100);
    ProgressBarPercent->setValue(0);
    ProgressBarPercent->setTextVisible(false);
    ButtonCancel->setGeometry(288, 16, 75, 20);
    ButtonCancel->setAutoDefault(false);
    connect(ButtonCancel, &QPushButton::clicked, this, &ProgressDialog::requestCancel);
}

void ProgressDialog::startProgress(int maximum, const QString& percentText)
{
    ProgressBarPercent->setRange(0, maximum);
    ProgressBarPercent->setValue(0);
    showPercentText(percentText);
    CentreWindowOver(this, parentWidget());
    if (isVisible())
        raise();
    show();
}

void ProgressDialog::stepProgress(int position, const QString& percentText)
{
    ProgressBarPercent->setValue(position);
    showPercentText(percentText);
}

void ProgressDialog::setBarPosition(int position)
{
    ProgressBarPercent->setValue(position);
}

void ProgressDialog::endProgress()
{
    hide();
}

void ProgressDialog::requestCancel()
{
    close();
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    askBeforeClosing(event);
}

// Escape is deliberately not bound to Cancel: a stray key press must not even ask.
void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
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
    const bool confirmed = dialogs.confirm(QStringLiteral("Are You Sure to Cancel the operation"));
    asking = false;
    emit cancelQuestionAnswered(confirmed);
    if (!confirmed)
        event->ignore();
    else
        event->accept();
}

void ProgressDialog::showPercentText(const QString& text)
{
    LabelPercent->setText(text);
    LabelPercent->adjustSize();
}

} // namespace brindlecast::app
