#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brindlecast::app
{

class CancelRequest;
class Dialogs;

// The small window that floats above the main window while a conversion runs: a bar, the
// whole-number percentage and a Cancel button. It owns no run logic; the run's owner drives it
// through startProgress, stepProgress, setBarPosition and endProgress on the user-interface
// thread, and polls the CancelRequest it shares with the dialog. Every way of closing it
// (Cancel, the close box, Alt+F4) asks first, and only a confirmed close requests the cancel.
class TFormProgressBarPercent final : public QDialog
{
    Q_OBJECT
public:
    TFormProgressBarPercent(CancelRequest& cancel, Dialogs& dialogs, QWidget* owner = nullptr);

    // Bar at 0 of `maximum`, the percentage beside it, the dialog shown over its owner.
    void startProgress(int maximum);
    // Bar and percentage at `position`.
    void stepProgress(int position);
    // The bar alone; the percentage keeps its text.
    void setBarPosition(int position);
    void endProgress();

    void ButtonCancelClick();
    // Whether the question about cancelling is open.
    bool Asking() const { return asking; }

    QLabel* const LabelPercent;
    QProgressBar* const ProgressBarPercent;
    QPushButton* const ButtonCancel;

signals:
    // The question about cancelling was answered, either way.
    void questionAnswered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose(QCloseEvent* event);
    void showPercentText();

    CancelRequest& cancelRequest;
    Dialogs& dialogs;
    bool asking = false;
};

} // namespace brindlecast::app
