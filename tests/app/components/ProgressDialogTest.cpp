#include "ScriptedDialogs.h"
#include "app/components/CancelRequest.h"
#include "app/components/TFormProgressBarPercent.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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
    void percentagesBeforeEachImage_data();
    void percentagesBeforeEachImage();
    void barOnlyKeepsTheLabel();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void escapeAsksNothing();
};

void ProgressDialogTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ProgressDialogTest::percentagesBeforeEachImage_data()
{
    QTest::addColumn<int>("images");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("3 images") << 3 << QStringList { "0 %", "33 %", "66 %" };
    QTest::newRow("7 images") << 7
                              << QStringList { "0 %", "14 %", "28 %", "42 %", "57 %", "71 %",
                                     "85 %" };
    QTest::newRow("1 image") << 1 << QStringList { "0 %" };
}

void ProgressDialogTest::percentagesBeforeEachImage()
{
    QFETCH(int, images);
    QFETCH(QStringList, labels);
    CancelRequest cancel;
    ScriptedDialogs dialogs;
    TFormProgressBarPercent dialog(cancel, dialogs);
    QCOMPARE(dialog.LabelPercent->text(), "%0");
    QVERIFY(!dialog.isVisible());

    dialog.startProgress(images);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.ProgressBarPercent->maximum(), images);
    QStringList shown;
    for (int image = 0; image < images; ++image) {
        dialog.stepProgress(image);
        shown << dialog.LabelPercent->text();
        // The label grows with its text and never reaches under the bar's end.
        QVERIFY(dialog.LabelPercent->width() >= dialog.LabelPercent->sizeHint().width());
    }
    QCOMPARE(shown, labels);
    dialog.endProgress();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.LabelPercent->text(), labels.last());
    QVERIFY(dialogs.calls().isEmpty());
}

void ProgressDialogTest::barOnlyKeepsTheLabel()
{
    CancelRequest cancel;
    ScriptedDialogs dialogs;
    TFormProgressBarPercent dialog(cancel, dialogs);
    dialog.startProgress(8);
    dialog.stepProgress(3);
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
    CancelRequest cancel;
    ScriptedDialogs dialogs;
    TFormProgressBarPercent dialog(cancel, dialogs);
    dialog.startProgress(4);
    dialog.stepProgress(1);
    dialogs.answerConfirm(ok);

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
    QCOMPARE(cancel.isRequested(), ok);
    QCOMPARE(dialog.isVisible(), !ok);
    QCOMPARE(dialog.LabelPercent->text(), "25 %");
}

void ProgressDialogTest::escapeAsksNothing()
{
    CancelRequest cancel;
    ScriptedDialogs dialogs;
    TFormProgressBarPercent dialog(cancel, dialogs);
    dialog.startProgress(2);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialogs.calls().isEmpty());
    QVERIFY(dialog.isVisible());
    QVERIFY(!cancel.isRequested());
}

QTEST_MAIN(ProgressDialogTest)
#include "ProgressDialogTest.moc"
