#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brindlecast::app
{

class Dialogs;

// The small window that floats above the main window while a conversion runs: a bar, the
// whole-number percentage and a Cancel button. It owns no run logic; the run's owner drives it
// through startProgress, stepProgress, setBarPosition and endProgress on the user-interface
// thread, with the percentage texts the run computes. Every way of closing it (Cancel, the
// close box, Alt+F4, Escape) asks first; the run's owner hears of the question and of the answer.
class ProgressDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(Dialogs& dialogs, QWidget* owner = nullptr);

    // Bar at 0 of `maximum`, the percentage beside it, the dialog shown over its owner.
    void startProgress(int maximum, const QString& percentText);
    // Bar and percentage at `position`.
    void stepProgress(int position, const QString& percentText);
    // The bar alone; the percentage keeps its text.
    void setBarPosition(int position);
    void endProgress();

    void requestCancel();
    // Whether the question about cancelling is open.
    bool isAsking() const { return asking; }

    QLabel* const percentLabel;
    QProgressBar* const progressBar;
    QPushButton* const cancelButton;

signals:
    // "Are You Sure to Cancel the operation" is open: the run should wait for the answer.
    void cancelQuestionOpened();
    // The question has been answered; `cancel` when the user confirmed it.
    void cancelQuestionAnswered(bool cancel);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askBeforeClosing(QCloseEvent* event);
    void showPercentText(const QString& text);

    Dialogs& dialogs;
    bool asking = false;
};

} // namespace brindlecast::app
