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

enum class ClosePath { CancelButton, WindowCloseRequest, CloseCall };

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
    void escapeAsksNothing();
};

void ProgressDialogTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ProgressDialogTest::showsTheRunsSteps()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    QCOMPARE(dialog.LabelPercent->text(), "%0");
    QVERIFY(!dialog.isVisible());

    dialog.startProgress(7, "0 %");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.ProgressBarPercent->maximum(), 7);
    QCOMPARE(dialog.ProgressBarPercent->value(), 0);
    QCOMPARE(dialog.LabelPercent->text(), "0 %");
    for (const auto& [position, text] : { std::pair { 1, "14 %" }, { 6, "85 %" } }) {
        dialog.stepProgress(position, text);
        QCOMPARE(dialog.ProgressBarPercent->value(), position);
        QCOMPARE(dialog.LabelPercent->text(), text);
        // The label grows with its text and never reaches under the bar's end.
        QVERIFY(dialog.LabelPercent->width() >= dialog.LabelPercent->sizeHint().width());
    }
    dialog.endProgress();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.LabelPercent->text(), "85 %");
    QVERIFY(dialogs.calls().isEmpty());
}

void ProgressDialogTest::barOnlyKeepsTheLabel()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    dialog.startProgress(8, "0 %");
    dialog.stepProgress(3, "37 %");
    dialog.setBarPosition(5);
    QCOMPARE(dialog.ProgressBarPercent->value(), 5);
    QCOMPARE(dialog.LabelPercent->text(), "37 %");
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
    };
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
    dialogs.answerConfirm(ok);
    QSignalSpy opened(&dialog, &ProgressDialog::cancelQuestionOpened);
    QSignalSpy answered(&dialog, &ProgressDialog::cancelQuestionAnswered);

    switch (path) {
    case ClosePath::CancelButton:
        QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
        break;
    case ClosePath::WindowCloseRequest:
        QVERIFY(dialog.windowHandle() != nullptr);
        dialog.windowHandle()->close();
        break;
    case ClosePath::CloseCall:
        dialog.close();
        break;
    }

    QCOMPARE(dialogs.calls().size(), 1);
    QCOMPARE(dialogs.calls()[0].caption, "Warning");
    QCOMPARE(dialogs.calls()[0].text, "Are You Sure to Cancel the operation");
    QCOMPARE(opened.count(), 1);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered[0][0].toBool(), ok);
    QCOMPARE(dialog.isVisible(), !ok);
    QCOMPARE(dialog.LabelPercent->text(), "25 %");
}

void ProgressDialogTest::escapeAsksNothing()
{
    ScriptedDialogs dialogs;
    ProgressDialog dialog(dialogs);
    QSignalSpy opened(&dialog, &ProgressDialog::cancelQuestionOpened);
    dialog.startProgress(2, "0 %");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialogs.calls().isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(opened.count(), 0);
}

QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
