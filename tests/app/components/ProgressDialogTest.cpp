/*
 * Qt Test cases for ProgressDialog. startProgress shows the dialog and sets the bar's maximum and
 * the label. stepProgress moves both, setBarPosition moves the bar alone, and endProgress hides
 * the dialog but keeps the last label. Each way of closing during a run, except other keys, asks
 * one confirmation through the Dialogs object, raises the opened and answered signals once each,
 * and hides the dialog only when the user confirms.
 */
#include "app/components/ProgressDialog.h"

#include "ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace brindlecast::app;
using brindlecast::testsupport::ScriptedDialogs;

namespace
{

enum class ClosePath { CancelButton, WindowCloseRequest, CloseCall, EscapeKey };

} // namespace

class ProgressDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsTheRunsSteps();
    void barOnlyKeepsTheLabel();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void otherKeysAskNothing();
};

void ProgressDialogTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ProgressDialogTest::showsTheRunsSteps()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    // Before any run, the label shows its initial text.
    QCOMPARE(dialog.percentLabel->text(), "%0");
    QVERIFY(!dialog.isVisible());

    dialog.startProgress(7, "0 %");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.progressBar->maximum(), 7);
    QCOMPARE(dialog.progressBar->value(), 0);
    QCOMPARE(dialog.percentLabel->text(), "0 %");
    // The label text is supplied by the caller and not computed. 1 of 7 and 6 of 7 are passed in
    // as "14 %" and "85 %".
    for (const auto& [position, text] : { std::pair { 1, "14 %" }, { 6, "85 %" } }) {
        dialog.stepProgress(position, text);
        QCOMPARE(dialog.progressBar->value(), position);
        QCOMPARE(dialog.percentLabel->text(), text);
        // The label grows with its text and never reaches under the bar's end.
        QVERIFY(dialog.percentLabel->width() >= dialog.percentLabel->sizeHint().width());
    }
    dialog.endProgress();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.percentLabel->text(), "85 %");
    // A normal run from start to end asks no question.
    QVERIFY(dialogs.calls().isEmpty());
}

void ProgressDialogTest::barOnlyKeepsTheLabel()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    dialog.startProgress(8, "0 %");
    dialog.stepProgress(3, "37 %");
    dialog.setBarPosition(5);
    QCOMPARE(dialog.progressBar->value(), 5);
    QCOMPARE(dialog.percentLabel->text(), "37 %");
}

void ProgressDialogTest::closeAsksFirst_data()
{
    QTest::addColumn<ClosePath>("path");
    QTest::addColumn<bool>("ok");
    const struct {
        const char* name;
        ClosePath path;
    } paths[] = {
        { "Cancel button", ClosePath::CancelButton },
        { "close box or Alt+F4", ClosePath::WindowCloseRequest },
        { "close call", ClosePath::CloseCall },
        { "Escape", ClosePath::EscapeKey },
    };
    // Each close path is tried twice, once confirmed and once refused, giving 8 rows.
    for (const auto& path : paths) {
        QTest::addRow("%s, confirmed", path.name) << path.path << true;
        QTest::addRow("%s, refused", path.name) << path.path << false;
    }
}

void ProgressDialogTest::closeAsksFirst()
{
    QFETCH(ClosePath, path);
    QFETCH(bool, ok);
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    dialog.startProgress(4, "0 %");
    dialog.stepProgress(1, "25 %");
    // The answer is queued before the close is triggered, because the question is asked while the
    // close is being handled.
    dialogs.answerConfirm(ok);
    QSignalSpy opened(&dialog, &ProgressDialog::cancelQuestionOpened);
    QSignalSpy answered(&dialog, &ProgressDialog::cancelQuestionAnswered);

    switch (path) {
    case ClosePath::CancelButton:
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        break;
    case ClosePath::WindowCloseRequest:
        QVERIFY(dialog.windowHandle() != nullptr);
        // Closing the native window acts as the window manager's close box does, which is a
        // different route from QWidget::close.
        dialog.windowHandle()->close();
        break;
    case ClosePath::CloseCall:
        dialog.close();
        break;
    case ClosePath::EscapeKey:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    }

    QCOMPARE(dialogs.calls().size(), 1);
    QCOMPARE(dialogs.calls()[0].caption, "Warning");
    QCOMPARE(dialogs.calls()[0].text, "Are You Sure to Cancel the operation");
    QCOMPARE(opened.count(), 1);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered[0][0].toBool(), ok);
    // The dialog stays visible exactly when the user refused to cancel, and the label keeps its
    // last step either way.
    QCOMPARE(dialog.isVisible(), !ok);
    QCOMPARE(dialog.percentLabel->text(), "25 %");
}

void ProgressDialogTest::otherKeysAskNothing()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    QSignalSpy opened(&dialog, &ProgressDialog::cancelQuestionOpened);
    dialog.startProgress(2, "0 %");
    // Shift+Escape, Return and a letter key must not ask anything; only plain Escape counts as a
    // cancel.
    for (const auto& [key, modifiers] : { std::pair { Qt::Key_Escape, Qt::ShiftModifier },
             { Qt::Key_Return, Qt::NoModifier }, { Qt::Key_A, Qt::NoModifier } })
        QTest::keyClick(&dialog, key, modifiers);
    QVERIFY(dialogs.calls().isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(opened.count(), 0);
}

QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
