/*
 * Qt Test cases for TipsOnStartup and its TipOfTheDay window. TipSetup wires the component as the
 * main window does: a default title, a drawn default picture, a tip file read by ReadTipFile, and
 * messages sent through ScriptedDialogs. The tests check that the file splits into tips only at CR
 * LF pairs and is read once. The window is made once on the first show, and closing only hides it.
 * A missing or unreadable file, or a bad tip number, gives a message and -1. The last case checks
 * the program's own Tips.txt.
 */
#include "app/components/TipOfTheDay.h"

#include "ScriptedDialogs.h"
#include "app/components/TipPicture.h"
#include "app/components/TipsOnStartup.h"
#include "app/window/ProgramFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace brindlecast::app;
using brindlecast::testsupport::ScriptedDialogs;

namespace
{

// Writes the bytes exactly as given, replacing any earlier content, so each test controls the line
// ends byte for byte.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A tip component as the main window sets it up, reading `tipFile`.
struct TipSetup {
    ScriptedDialogs dialogs;
    // Declared after `dialogs`, so the scripted dialogs exist before the component is built with
    // them.
    TipsOnStartup tip { dialogs, ReadTipFile };

    explicit TipSetup(const QString& tipFile)
    {
        tip.setDefaultTitle("Did you know");
        tip.setDefaultImage(DrawTipPicture());
        tip.setTipFile(tipFile);
    }

    // Reads the tips from the window's list, so it can be used only once the component has made
    // its window.
    QStringList texts() const
    {
        QStringList all;
        for (const Tip& item : tip.tipForm()->tipList.items)
            all << item.text;
        return all;
    }
};

QString shippedTips()
{
    return QStringLiteral(BRINDLECAST_BIN_DIR) + "/Tips.txt";
}

} // namespace

class TipOfTheDayTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void tipFile_data();
    void tipFile();
    void missingFileShowsNoTip();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void nextTipWraps();
    void windowMadeAndFileReadOnce();
    void closeOnlyHides();
    void startupPreferenceChange_data();
    void startupPreferenceChange();
    void shippedTipsFitTheirWindow();

private:
    // One temporary folder is shared by all cases and removed with the test object; each case
    // writes its own file name.
    QTemporaryDir folder;
};

void TipOfTheDayTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TipOfTheDayTest::tipFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("A CR LF B") << QByteArray("A\r\nB") << QStringList { "A", "B" };
    QTest::newRow("empty line is an empty tip")
        << QByteArray("A\r\n\r\nB\r\n") << QStringList { "A", "", "B" };
    QTest::newRow("final CR LF adds nothing") << QByteArray("A\r\n") << QStringList { "A" };
    QTest::newRow("no CR LF at all")
        << QByteArray("one whole tip") << QStringList { "one whole tip" };
    QTest::newRow("empty file") << QByteArray() << QStringList {};
    // A lone CR or LF stays inside a tip. "C\r\r\n" ends the tip after its first CR, giving "C\r".
    QTest::newRow("lone CR and LF stay")
        << QByteArray("A\rB\nC\r\r\nD") << QStringList { "A\rB\nC\r", "D" };
    QTest::newRow("LF CR is no separator") << QByteArray("A\n\rB") << QStringList { "A\n\rB" };
    // The UTF-8 byte-order mark is not stripped and shows up as U+FEFF at the start of the first
    // tip.
    QTest::newRow("byte-order mark stays in the first tip") << QByteArray(
        "\xEF\xBB\xBF"
        "A\r\nB") << QStringList { QString(QChar(0xFEFF)) + "A", "B" };
    QTest::newRow("UTF-8 text") << QByteArray("Grüße\r\n") << QStringList { "Grüße" };
}

void TipOfTheDayTest::tipFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, tips);
    const QString path = folder.filePath("Tips.txt");
    writeBytes(path, content);
    TipSetup setup(path);

    // showRandomTip returns 0 when a tip was shown and -1 when the list is empty.
    const int result = setup.tip.showRandomTip();
    QCOMPARE(setup.texts(), tips);
    TipOfTheDay* form = setup.tip.tipForm();
    if (tips.isEmpty()) {
        QCOMPARE(result, -1);
        QCOMPARE(setup.dialogs.messages(), QStringList { "Tip not found (-1)" });
        QVERIFY(!form->isVisible());
        return;
    }
    QCOMPARE(result, 0);
    QVERIFY(setup.dialogs.calls().isEmpty());
    QVERIFY(form->isVisible());
    // Tips from the file have no title and no picture of their own.
    QCOMPARE(form->titleLabel->text(), "Did you know");
    // The tip is picked at random, so the shown text is checked against whichever tip currentTip
    // points at.
    QCOMPARE(form->textLabel->text(), tips[form->tipList.currentTip]);
    QCOMPARE(form->pictureLabel->pixmap().toImage(), DrawTipPicture().toImage());
    for (const Tip& item : form->tipList.items) {
        QVERIFY(item.title.isEmpty());
        QCOMPARE(item.imageIndex, 0);
    }
}

void TipOfTheDayTest::missingFileShowsNoTip()
{
    TipSetup setup(folder.filePath("absent.txt"));
    QCOMPARE(setup.tip.showRandomTip(), -1);
    QCOMPARE(setup.tip.showNextTip(), -1);
    // A failed random pick reports -1. showNextTip then reports the number it tried, 0.
    QCOMPARE(setup.dialogs.messages(), (QStringList { "Tip not found (-1)", "Tip not found (0)" }));
    QVERIFY(!setup.tip.tipForm()->isVisible());
}

void TipOfTheDayTest::unreadableFileIsReported_data()
{
    QTest::addColumn<QString>("kind");
    // Each exists but cannot be read as a file; a pipe would block a plain open for ever.
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "pipe";
}

void TipOfTheDayTest::unreadableFileIsReported()
{
    QFETCH(QString, kind);
    const QString path = folder.filePath(kind + ".txt");
    // A folder and a named pipe both exist at the path but are not regular files.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    TipSetup setup(path);
    QCOMPARE(setup.tip.showRandomTip(), -1);
    // The read failure is reported with the path first, and then the showing fails as for an empty
    // list.
    QCOMPARE(setup.dialogs.messages(),
        (QStringList { "Tip File Not Found :" + path, "Tip not found (-1)" }));
}

void TipOfTheDayTest::nextTipWraps()
{
    const QString path = folder.filePath("three.txt");
    writeBytes(path, "zero\r\none\r\ntwo\r\n");
    TipSetup setup(path);
    setup.tip.showRandomTip();
    TipOfTheDay* form = setup.tip.tipForm();
    // Tip 2 is "two"; the next button wraps to "zero" and then goes on to "one".
    QCOMPARE(setup.tip.showTip(2), 0);
    QTest::mouseClick(form->nextTipButton, Qt::LeftButton);
    QCOMPARE(form->textLabel->text(), "zero");
    QTest::mouseClick(form->nextTipButton, Qt::LeftButton);
    QCOMPARE(form->textLabel->text(), "one");
    // A tip that does not exist changes nothing but the message.
    QCOMPARE(setup.tip.showTip(5), -1);
    QCOMPARE(setup.dialogs.messages(), QStringList { "Tip not found (5)" });
    QCOMPARE(form->textLabel->text(), "one");
    QCOMPARE(form->tipList.currentTip, 1);
    // A tip of the component's own, with a title and a picture number that has no picture.
    setup.tip.addTip("Own title", "added", 4);
    QCOMPARE(setup.tip.showTip(3), 0);
    QCOMPARE(form->titleLabel->text(), "Own title");
    QCOMPARE(form->pictureLabel->pixmap().toImage(), DrawTipPicture().toImage());
}

void TipOfTheDayTest::windowMadeAndFileReadOnce()
{
    const QString path = folder.filePath("once.txt");
    writeBytes(path, "first\r\nsecond");
    TipSetup setup(path);
    setup.tip.showRandomTip();
    TipOfTheDay* form = setup.tip.tipForm();
    // Both the file's content and the path change, but the tips stay as first read. The window is
    // reused, and it is still the only top-level widget.
    writeBytes(path, "first\r\nsecond\r\nthird\r\nfourth");
    setup.tip.setTipFile(folder.filePath("elsewhere.txt"));
    setup.tip.showRandomTip();
    QCOMPARE(setup.tip.tipForm(), form);
    QCOMPARE(setup.texts(), (QStringList { "first", "second" }));
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
}

void TipOfTheDayTest::closeOnlyHides()
{
    const QString path = folder.filePath("close.txt");
    writeBytes(path, "only tip");
    TipSetup setup(path);
    setup.tip.showRandomTip();
    TipOfTheDay* form = setup.tip.tipForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // When the window becomes active, the close button has the focus.
    QCOMPARE(QApplication::focusWidget(), form->closeButton);
    QTest::mouseClick(form->closeButton, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // After closing, the same window shows again, with its fixed title and check box text.
    QCOMPARE(setup.tip.showRandomTip(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), "Tip of the Day");
    QCOMPARE(form->showOnStartupCheck->text(), "Show Tips on Startup");
}

void TipOfTheDayTest::startupPreferenceChange_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("windowMade");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("events");
    // Columns: the preference before, whether the window exists, how it is changed, the result,
    // and how many change signals are raised. Setting the value it already has raises nothing.
    QTest::newRow("unticked in the window") << true << true << "click" << false << 1;
    QTest::newRow("ticked in the window") << false << true << "click" << true << 1;
    QTest::newRow("owner sets a new value") << true << true << "set false" << false << 1;
    QTest::newRow("owner sets the same value") << true << true << "set true" << true << 0;
    QTest::newRow("owner sets it before the window") << false << false << "set true" << true << 1;
}

void TipOfTheDayTest::startupPreferenceChange()
{
    QFETCH(bool, start);
    QFETCH(bool, windowMade);
    QFETCH(QString, change);
    QFETCH(bool, result);
    QFETCH(int, events);
    const QString path = folder.filePath("pref.txt");
    writeBytes(path, "a tip");
    TipSetup setup(path);
    // Set before the spy exists, so this first value is not counted.
    setup.tip.setShowTipOnStartup(start);
    QSignalSpy spy(&setup.tip, &TipsOnStartup::showTipOnStartupChanged);
    if (windowMade) {
        setup.tip.showRandomTip();
        QCOMPARE(setup.tip.tipForm()->showOnStartupCheck->isChecked(), start);
        QCOMPARE(spy.size(), 0);
    }
    if (change == "click")
        QTest::mouseClick(setup.tip.tipForm()->showOnStartupCheck, Qt::LeftButton);
    else
        setup.tip.setShowTipOnStartup(change == "set true");

    QCOMPARE(setup.tip.showTipOnStartup(), result);
    QCOMPARE(spy.size(), events);
    if (events > 0)
        QCOMPARE(spy[0][0].value<QObject*>(), nullptr);
    if (setup.tip.tipForm() != nullptr)
        QCOMPARE(setup.tip.tipForm()->showOnStartupCheck->isChecked(), result);
}

// The tips the program ships: CR LF line ends, a useful number of them, and each short enough
// to show whole in the tip window.
void TipOfTheDayTest::shippedTipsFitTheirWindow()
{
    QFile file(shippedTips());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(shippedTips()));
    const QByteArray content = file.readAll();
    // Every LF must belong to a CR LF pair, and every CR as well, and the file must end with one.
    QVERIFY(content.endsWith("\r\n"));
    QCOMPARE(content.count('\n'), content.count("\r\n"));
    QCOMPARE(content.count('\r'), content.count("\r\n"));

    TipSetup setup(shippedTips());
    QCOMPARE(setup.tip.showRandomTip(), 0);
    TipOfTheDay* form = setup.tip.tipForm();
    const QStringList tips = setup.texts();
    // Between 15 and 30 tips, none blank.
    QVERIFY2(tips.size() >= 15 && tips.size() <= 30, qPrintable(QString::number(tips.size())));
    for (int n = 0; n < tips.size(); ++n) {
        QVERIFY2(!tips[n].trimmed().isEmpty(), qPrintable(QString::number(n)));
        QCOMPARE(setup.tip.showTip(n), 0);
        const QLabel* text = form->textLabel;
        // The height the label needs at its current width must fit within its actual height, so
        // each tip shows whole without clipping.
        QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(tips[n]));
    }
}

QTEST_MAIN(TipOfTheDayTest)
#include "TipOfTheDayTest.moc"
