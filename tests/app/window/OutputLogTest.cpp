/*
 * Tests the main window's output log: how report text is split into lines, which lines name a
 * movie or a problem, the trim before a run, saving and clearing, and viewing a line's movie in
 * the Output panel's player or the default viewer. LogAlone builds the log panel without a window
 * and feeds it text through appendReport. WindowUnderTest drives the whole window, and convert
 * writes a project, opens it, shows the window and runs a conversion so the log holds a real
 * report. ScriptedDialogs answers save and confirm dialogs and records every call and message,
 * which the tests check. init gives each test a fresh temporary folder for images, project and
 * movie.
 */
#include "app/window/OutputLog.h"

#include "GifFixture.h"
#include "WindowTestSupport.h"
#include "app/player/FlashPlayerWidget.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;

// Receives what the window asks the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Each URL handed to open, in call order; the default-viewer test expects exactly one entry
    // after two requests.
    QList<QUrl> opened;
public slots:
    // Named by string in QDesktopServices::setUrlHandler, so it must stay a slot taking a single
    // QUrl; the moc include at the end of the file generates it.
    void open(const QUrl& url) { opened.append(url); }
};

namespace
{

// The output log part alone, answered by a script: for what the log does with the report lines
// it is given.
struct LogAlone {
    // Gives the log list and stage a parent, as the window does; logs is already built here
    // because members initialize before the constructor body runs.
    LogAlone()
    {
        logs.log()->setParent(&host);
        logs.stage()->setParent(&host);
    }

    // Looks up a popup action by object name among the log list's children; qFatal stops the whole
    // run rather than returning null, so a renamed action fails at once.
    QAction* item(const char* name) const
    {
        auto* action = logs.log()->findChild<QAction*>(QLatin1String(name));
        if (action == nullptr)
            qFatal("no popup item %s", name);
        return action;
    }

    // Declared before logs, which is built with a reference to it; members initialize in
    // declaration order.
    ScriptedDialogs dialogs;
    OutputLogPanel logs { dialogs };
    // Owns the part's widgets, as the window's panels do; they go first.
    QWidget host;
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name fetches.
class OutputLogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void extractMoviePath_data();
    void extractMoviePath();
    void problemLines_data();
    void problemLines();
    void reportLines_data();
    void reportLines();
    void aRunFirstEmptiesALogOfMoreThan10000Lines_data();
    void aRunFirstEmptiesALogOfMoreThan10000Lines();
    void saveLogWritesEachLineWithCrLf();
    void saveLogNamesTheFileItCouldNotWrite();
    void clearLogAsksAndBothPairsFollowTheLog();
    void viewPlaysTheMovieOfALineInTheOutputPanel_data();
    void viewPlaysTheMovieOfALineInTheOutputPanel();
    void viewOfAProblemLineShowsTheLine();
    void eachMovieStartsAtItsOwnSize();
    void thePlayerShowsTheWholeStage_data();
    void thePlayerShowsTheWholeStage();
    void enterOnALineViewsIt_data();
    void enterOnALineViewsIt();
    void aProblemLinesMessageNamesTheCause_data();
    void aProblemLinesMessageNamesTheCause();
    void viewOnTheDefaultViewerOpensTheMovie();
    void viewOnTheDefaultViewerSaysWhenNoProgramTakesTheMovie();
    void thePopupMenu();

private:
    // Absolute path inside the current test's temporary folder; usable only after init has created
    // folder.
    QString path(const QString& name) const { return folder->filePath(name); }
    // Converts `images` (names in the folder) into movie.swf through the window; the window is
    // shown and its log holds the run's report.
    void convert(WindowUnderTest& window, const QStringList& images,
        std::int32_t backgroundColor = Project().backgroundColor);

    // Recreated for every test and data row, so files never carry over from one to the next.
    std::unique_ptr<QTemporaryDir> folder;
};

void OutputLogTest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder and its
    // contents.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void OutputLogTest::extractMoviePath_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("path");
    // Rows pin down where the path starts and ends: after the first " - " (so a date with a time
    // still works) and up to the first ".swf".
    QTest::newRow("success, date stamp")
        << "13/09/2001 - /out/movie.swf has been created successfully."
        << "/out/movie.swf";
    QTest::newRow("date and time stamp, blank in the path")
        << "13/09/2001 01:46 - /out/my movie.swf has been created successfully."
        << "/out/my movie.swf";
    QTest::newRow("with errors") << "13/09/2001 - /out/movie.swf has been created with errors."
                                 << "/out/movie.swf";
    QTest::newRow("\" - \" inside the path") << "13/09/2001 - /out/a - b.swf has been created."
                                             << "/out/a - b.swf";
    // "/out/old.swf/m.swf" gives "/out/old.swf": the cut is at the first ".swf", not the last.
    QTest::newRow("cut at the first .swf") << "d - /out/old.swf/m.swf has been created."
                                           << "/out/old.swf";
}

void OutputLogTest::extractMoviePath()
{
    QFETCH(QString, line);
    QFETCH(QString, path);
    QCOMPARE(OutputLog::extractMoviePath(line), path);
}

void OutputLogTest::problemLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("problem");
    // A problem line holds upper-case "ERROR:" or "WARNING:"; the lower-case row shows the check
    // is case sensitive.
    QTest::newRow("ERROR:500") << "d - ERROR:500 File Not Found./a.gif" << true;
    QTest::newRow("ERROR:300") << "d - ERROR:300 Automation Cancelled By User." << true;
    QTest::newRow("WARNING:") << "d - WARNING: Unsupported image type skipped./a.png" << true;
    QTest::newRow("lower case is a movie line") << "d - /out/error:.swf has been created." << false;
    QTest::newRow("success") << "d - /out/m.swf has been created successfully." << false;
}

void OutputLogTest::problemLines()
{
    QFETCH(QString, line);
    QFETCH(bool, problem);
    QCOMPARE(OutputLog::isProblemLine(line), problem);
}

void OutputLogTest::reportLines_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("lines");
    // Lines end only at CR LF: text after the last CR LF is dropped, a lone CR LF gives one empty
    // line, and a bare LF stays inside a line.
    QTest::newRow("two lines") << "a\r\nb\r\n" << QStringList { "a", "b" };
    QTest::newRow("text after the last line end is dropped") << "a\r\nb" << QStringList { "a" };
    QTest::newRow("empty report") << "" << QStringList {};
    QTest::newRow("an empty line") << "\r\n" << QStringList { "" };
    QTest::newRow("a bare line feed stays in its line") << "a\nb\r\n" << QStringList { "a\nb" };
}

void OutputLogTest::reportLines()
{
    QFETCH(QString, report);
    QFETCH(QStringList, lines);
    QCOMPARE(OutputLog::reportLines(report), lines);
}

void OutputLogTest::aRunFirstEmptiesALogOfMoreThan10000Lines_data()
{
    // linesBefore is the count before a two-line report is appended; linesAfter is the count
    // afterwards.
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<int>("linesAfter");
    QTest::newRow("empty log") << 0 << 2;
    // The limit is strictly more than 10000: 10000 lines grow to 10002, while 10001 are emptied
    // and only the 2 new lines remain.
    QTest::newRow("exactly 10000 lines stay and grow") << 10000 << 10002;
    QTest::newRow("10001 lines are emptied first") << 10001 << 2;
}

void OutputLogTest::aRunFirstEmptiesALogOfMoreThan10000Lines()
{
    QFETCH(int, linesBefore);
    QFETCH(int, linesAfter);
    LogAlone alone;
    QString earlier;
    // Builds a single report of linesBefore CR LF lines, "old 0" up to "old N-1", appended in one
    // call.
    for (int i = 0; i < linesBefore; ++i)
        earlier += QStringLiteral("old %1\r\n").arg(i);
    alone.logs.appendReport(earlier);
    QCOMPARE(alone.logs.log()->count(), linesBefore);

    alone.logs.appendReport(QStringLiteral("new 1\r\nnew 2\r\n"));

    QCOMPARE(alone.logs.log()->count(), linesAfter);
    // The last item is "new 2" in every row, so new lines go at the end whether or not the log was
    // emptied.
    QCOMPARE(alone.logs.log()->item(linesAfter - 1)->text(), QStringLiteral("new 2"));
}

void OutputLogTest::saveLogWritesEachLineWithCrLf()
{
    LogAlone alone;
    // An en dash, a ü and a final empty line check that non-ASCII text and empty lines survive the
    // save.
    alone.logs.appendReport(QStringLiteral("first\r\nsecond – ü\r\n\r\n"));
    QFile earlier(path("run.log"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // A longer file is already there; the exact byte comparison fails if the save overwrote only
    // its start.
    earlier.write("an older and much longer log that must be replaced entirely");
    earlier.close();
    alone.dialogs.answerSaveFile(path("run.log"));

    // The popup's save item, found among the log list's children.
    alone.item("SaveLog2")->trigger();

    const auto& request = alone.dialogs.calls().last().request;
    QCOMPARE(request.filters, QStringList { "Log Files (*.log)" });
    QCOMPARE(request.defaultSuffix, QStringLiteral("log"));
    QVERIFY(request.confirmOverwrite);
    QFile saved(path("run.log"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file is UTF-8 with CR LF after every line, the empty last line included.
    QCOMPARE(saved.readAll(), QByteArray("first\r\nsecond \xE2\x80\x93 \xC3\xBC\r\n\r\n"));
    // No message means the save reported no failure.
    QVERIFY(alone.dialogs.messages().isEmpty());
    // Nothing but the log file is left in the folder.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList { "run.log" });
}

void OutputLogTest::saveLogNamesTheFileItCouldNotWrite()
{
    WindowUnderTest window;
    // A missing image still yields a report line, so the log has something to save.
    convert(window, { "missing.gif" });
    // The answered file lies in a folder that does not exist, so writing it fails.
    window.dialogs.answerSaveFile(path("missing/run.log"));

    window.command("SaveLog1")->trigger();

    QCOMPARE(window.dialogs.messages().size(), 1);
    // QVERIFY2 prints the actual message when the path is absent from it.
    QVERIFY2(window.dialogs.messages().first().contains(path("missing/run.log")),
        qPrintable(window.dialogs.messages().first()));
}

void OutputLogTest::clearLogAsksAndBothPairsFollowTheLog()
{
    WindowUnderTest window;
    // All four save and clear items, menu and popup, share one enabled state that follows whether
    // the log has lines.
    const auto pairsEnabled = [&](bool enabled) {
        for (const char* name : { "SaveLog1", "ClearLog1", "SaveLog2", "ClearLog2" })
            QVERIFY2(window.command(name)->isEnabled() == enabled, name);
    };
    pairsEnabled(false);
    window.command("ClearLog1")->trigger(); // an empty log: nothing is asked
    QVERIFY(window.dialogs.calls().isEmpty());

    convert(window, { "missing.gif" });
    const int lines = window.log()->count();
    QVERIFY(lines > 0);
    pairsEnabled(true);
    // Declining the confirmation leaves every line; the question asked is read from the recorded
    // call.
    window.dialogs.answerConfirm(false);
    window.command("ClearLog2")->trigger();
    QCOMPARE(window.dialogs.calls().last().text,
        QStringLiteral("Do you really want to clear the log ?"));
    QCOMPARE(window.log()->count(), lines);

    // Confirming through the other clear item empties the log and disables all four items.
    window.dialogs.answerConfirm(true);
    window.command("ClearLog1")->trigger();
    QCOMPARE(window.log()->count(), 0);
    pairsEnabled(false);
}

void OutputLogTest::convert(
    WindowUnderTest& window, const QStringList& images, std::int32_t backgroundColor)
{
    // Defaults except background, images and output; image names become folder paths even when no
    // such file exists.
    Project project;
    project.backgroundColor = backgroundColor;
    for (const QString& image : images)
        project.images.push_back(path(image).toStdString());
    project.outputName = path("movie.swf").toStdString();
    // Saved and opened as a project file, as the user would, before the run starts.
    writeProject(path("p.imx"), project);
    QVERIFY(window.form->openProjectFile(path("p.imx")).ok());
    window.form->show();
    // Waits until the window is exposed so later clicks, key presses and grabs reach mapped
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    // The test fails if conversionFinished is not seen within 30000 ms of waiting.
    QSignalSpy finished(window.form.get(), &MainWindow::conversionFinished);
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait(30000));
}

void OutputLogTest::viewPlaysTheMovieOfALineInTheOutputPanel_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::newRow("created successfully") << QStringList { "a.gif" };
    // With missing.gif first, an error line comes before the movie line, so the last line is the
    // movie line in both rows.
    QTest::newRow("created with errors") << QStringList { "missing.gif", "a.gif" };
}

void OutputLogTest::viewPlaysTheMovieOfALineInTheOutputPanel()
{
    QFETCH(QStringList, images);
    brindlecast::fixtures::writeGif(
        path("a.gif").toStdString(), GifFixture::animation(30, 20, 2, 4));
    WindowUnderTest window;
    convert(window, images);
    QListWidget& log = *window.log();
    // One report line per image: two lines when missing.gif and a.gif are converted.
    QCOMPARE(log.count(), images.size());
    // The Output panel stays hidden until a line is viewed.
    QVERIFY(!window.panel("dxDockPanelSWFOutput")->isVisible());

    // Double-clicks the centre of the last line, the movie line in both rows.
    const QPoint line = log.visualItemRect(log.item(log.count() - 1)).center();
    doubleClickAt(log.viewport(), line);

    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    // Output becomes the front tab of the group that holds Images.
    QCOMPARE(window.frontTabBeside("Images"), QStringLiteral("Output"));
    auto* player = window.form->findChild<FlashPlayerWidget*>(QStringLiteral("FlashPlayer"));
    QVERIFY(player != nullptr);
    // The player takes the stage; the content it reports is the picture with the shape's
    // outline round it.
    QCOMPARE(player->geometry(), QRect(16, 16, 30, 20));
    // Reported content may be one pixel larger than the 30 x 20 picture each way, for the outline.
    QVERIFY(player->contentWidth() >= 30 && player->contentWidth() <= 31);
    QVERIFY(player->contentHeight() >= 20 && player->contentHeight() <= 21);
    QCOMPARE(player->readyState(), 4);
    QVERIFY(window.dialogs.messages().isEmpty());

    // A second View discards the first player: one player, one movie at a time.
    window.command("ViewOutputInfo1")->trigger();
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    QCOMPARE(window.form->findChildren<FlashPlayerWidget*>().size(), 1);
}

void OutputLogTest::eachMovieStartsAtItsOwnSize()
{
    // A 2400 x 1600 movie is larger than the scroll area's viewport, so both scroll bars get a
    // range.
    brindlecast::fixtures::writeGif(
        path("big.gif").toStdString(), GifFixture::animation(2400, 1600, 1, 4));
    brindlecast::fixtures::writeGif(
        path("small.gif").toStdString(), GifFixture::animation(160, 120, 1, 4));
    WindowUnderTest window;
    auto* box = window.form->findChild<QScrollArea*>(QStringLiteral("ScrollBoxSWF"));
    const auto viewLastLine = [&] {
        window.log()->setCurrentRow(window.log()->count() - 1);
        window.command("ViewOutputInfo1")->trigger();
        QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    };
    convert(window, { "big.gif" });
    viewLastLine();
    // QTRY waits for the layout to settle before reading the range.
    QTRY_VERIFY(box->horizontalScrollBar()->maximum() > 1500);
    QVERIFY(box->verticalScrollBar()->maximum() > 1000);

    convert(window, { "small.gif" });
    viewLastLine();
    auto* player = window.form->findChild<FlashPlayerWidget*>(QStringLiteral("FlashPlayer"));
    // The second movie's player takes its own 160 x 120 rather than the first movie's size.
    QCOMPARE(player->geometry(), QRect(16, 16, 160, 120));
    // Nothing of the big movie's room is left to scroll.
    QTRY_COMPARE(box->horizontalScrollBar()->maximum(), 0);
    QTRY_COMPARE(box->verticalScrollBar()->maximum(), 0);
    // The scroll area's widget shrinks back to exactly the viewport's size.
    QTRY_COMPARE(box->widget()->size(), box->viewport()->size());
}

void OutputLogTest::thePlayerShowsTheWholeStage_data()
{
    QTest::addColumn<std::int32_t>("backgroundColor");
    // A default and a non-default background, so the geometry is checked for both.
    QTest::newRow("white, the default") << Project().backgroundColor;
    QTest::newRow("#336699") << std::int32_t(0x996633);
}

// A small first picture in a larger stage: the player is the stage's size, not the first
// frame's content.
void OutputLogTest::thePlayerShowsTheWholeStage()
{
    QFETCH(std::int32_t, backgroundColor);
    brindlecast::fixtures::writeGif(
        path("small.gif").toStdString(), GifFixture::animation(40, 40, 1, 4));
    brindlecast::fixtures::writeGif(
        path("wide.gif").toStdString(), GifFixture::animation(400, 200, 1, 4));
    WindowUnderTest window;
    convert(window, { "small.gif", "wide.gif" }, backgroundColor);
    window.log()->setCurrentRow(window.log()->count() - 1);
    window.command("ViewOutputInfo1")->trigger();
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    auto* player = window.form->findChild<FlashPlayerWidget*>(QStringLiteral("FlashPlayer"));
    // Waits for readyState 4 before the geometry is compared.
    QTRY_COMPARE(player->readyState(), 4);
    QCOMPARE(player->geometry(), QRect(16, 16, 400, 200));
}

void OutputLogTest::enterOnALineViewsIt_data()
{
    QTest::addColumn<int>("key");
    // The key is stored as int to serve as a test column and cast back to Qt::Key when pressed.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

void OutputLogTest::enterOnALineViewsIt()
{
    QFETCH(int, key);
    brindlecast::fixtures::writeGif(
        path("a.gif").toStdString(), GifFixture::animation(30, 20, 1, 4));
    WindowUnderTest window;
    convert(window, { "missing.gif", "a.gif" });
    QListWidget& log = *window.log();
    QCOMPARE(log.count(), 2);

    // Row 0 is the missing.gif error line: Enter shows a message that begins with that line's
    // text.
    log.setCurrentRow(0);
    QTest::keyClick(&log, Qt::Key(key));
    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY(window.dialogs.messages()[0].startsWith(log.item(0)->text()));

    // Row 1 is the movie line: Enter opens the Output panel and loads the movie.
    log.setCurrentRow(1);
    QTest::keyClick(&log, Qt::Key(key));
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    QCOMPARE(window.form->findChild<FlashPlayerWidget*>()->readyState(), 4);
}

void OutputLogTest::viewOfAProblemLineShowsTheLine()
{
    WindowUnderTest window;
    convert(window, { "missing.gif" });
    QListWidget& log = *window.log();
    const QString problem = log.item(0)->text();
    // The problem line holds the fixed text followed directly by the image's full path.
    QVERIFY(problem.contains("ERROR:500 File Not Found." + path("missing.gif")));

    doubleClickAt(log.viewport(), log.visualItemRect(log.item(0)).center());

    // The line as scripts read it, then what was wrong.
    QCOMPARE(window.dialogs.messages(),
        QStringList { problem + "\r\n\r\n" + path("missing.gif")
            + ": cannot open the file: No such file or directory" });
    QVERIFY(!window.panel("dxDockPanelSWFOutput")->isVisible());
    // A problem line creates no player.
    QVERIFY(window.form->findChild<FlashPlayerWidget*>() == nullptr);

    // A line reported without its cause (saved and read back) is shown alone.
    LogAlone alone;
    // Plain report text carries no stored cause, so the message is the line alone, with no blank
    // line after it.
    const QString bare = QStringLiteral("d - ERROR:500 File Not Found./gone.gif");
    alone.logs.appendReport(bare + QLatin1String("\r\n"));
    alone.logs.log()->setCurrentRow(0);
    // Triggered directly because LogAlone has no window commands; row 0 is selected first.
    alone.item("ViewOutputInfo1")->trigger();
    QCOMPARE(alone.dialogs.messages(), QStringList { bare });
}

void OutputLogTest::aProblemLinesMessageNamesTheCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    // Each row names a file prepared in the test body and the start of the cause expected in the
    // tooltip and the message.
    QTest::newRow("missing") << "gone.gif"
                             << ": cannot open the file: No such file or directory";
    QTest::newRow("a folder") << "folder.gif"
                              << ": cannot open the file: it is a folder";
    QTest::newRow("not a GIF") << "text.gif"
                               << ": cannot read the GIF header: Data is not in GIF format";
    QTest::newRow("not a JPEG") << "text.jpeg"
                                << ": cannot read the JPEG header: Not a JPEG file";
    QTest::newRow("truncated") << "cut.gif"
                               << ": cannot decode frame 3: the file ends too early (truncated)";
    QTest::newRow("too large") << "huge.gif"
                               << ": frame 1 is refused: 20000 x 20000 pixels is wider than";
}

// The report line keeps its fixed text; the message of a double-click says what was wrong.
void OutputLogTest::aProblemLinesMessageNamesTheCause()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    // Every fixture is made for each row and only the row's file is converted; a folder under an
    // image name must fail at opening.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder.gif")));
    // Six bytes of plain text under image extensions, so reading the header fails.
    for (const char* text : { "text.gif", "text.jpeg" })
        brindlecast::fixtures::writeFixtureBytes(
            path(text).toStdString(), { 'h', 'e', 'l', 'l', 'o', '\n' });
    // Three frames of 8 x 4, so the damaged last frame is frame 3, as the truncated row expects.
    auto cut = brindlecast::fixtures::encodeGif(GifFixture::animation(8, 4, 3, 4));
    cut.resize(cut.size() - 12); // into the last frame
    brindlecast::fixtures::writeFixtureBytes(path("cut.gif").toStdString(), cut);
    // A screen and a frame of 20000 x 20000 pixels, with two bytes of image data.
    brindlecast::fixtures::writeFixtureBytes(path("huge.gif").toStdString(),
        { 'G', 'I', 'F', '8', '9', 'a', 0x20, 0x4E, 0x20, 0x4E, 0x00, 0x00, 0x00, ',', 0, 0, 0, 0,
            0x20, 0x4E, 0x20, 0x4E, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, ';' });
    WindowUnderTest window;
    convert(window, { name });
    QListWidget& log = *window.log();
    // section(" - ", 1) drops the stamp before the first " - "; the line keeps the same "File Not
    // Found" text whatever the cause.
    QCOMPARE(log.item(0)->text().section(" - ", 1), "ERROR:500 File Not Found." + path(name));
    // The cause shows beside the line, where the user looks, without a click.
    QVERIFY2(log.item(0)->toolTip().contains(cause), qPrintable(log.item(0)->toolTip()));
    // The row is grabbed with the cause in Qt::UserRole and again without it; different images
    // show the cause is drawn in the row. The value is restored for the double-click below.
    const QRect row = log.visualItemRect(log.item(0));
    const QImage withCause = log.viewport()->grab(row).toImage();
    const QVariant kept = log.item(0)->data(Qt::UserRole);
    log.item(0)->setData(Qt::UserRole, QVariant());
    QVERIFY(log.viewport()->grab(row).toImage() != withCause);
    log.item(0)->setData(Qt::UserRole, kept);

    doubleClickAt(log.viewport(), log.visualItemRect(log.item(0)).center());

    QCOMPARE(window.dialogs.messages().size(), 1);
    // Compared with startsWith because some causes, such as the too-large one, are only the
    // beginning of the message.
    const QString expected = log.item(0)->text() + "\r\n\r\n" + path(name) + cause;
    QVERIFY2(window.dialogs.messages()[0].startsWith(expected),
        qPrintable(window.dialogs.messages()[0]));
}

void OutputLogTest::viewOnTheDefaultViewerOpensTheMovie()
{
    brindlecast::fixtures::writeGif(path("a.gif").toStdString(), GifFixture::animation(8, 8, 1, 4));
    OpenedUrls desktop;
    // File URLs passed to QDesktopServices go to desktop.open rather than a real program, until
    // the handler is unset at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    WindowUnderTest window;
    convert(window, { "missing.gif", "a.gif" });
    QListWidget& log = *window.log();

    log.setCurrentRow(1);
    // Viewing first shows the panel, so the next step can show that the default viewer hides it.
    window.command("ViewOutputInfo1")->trigger();
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    window.command("ViewOutputonDefaultViewer1")->trigger();
    QCOMPARE(desktop.opened, QList<QUrl> { QUrl::fromLocalFile(path("movie.swf")) });
    QVERIFY(!window.panel("dxDockPanelSWFOutput")->isVisible());
    // The Window menu brings the player's panel back.
    QAction* item = window.command("OutputPlayer1");
    // OutputPlayer1 is in the Window menu, unchecked while the panel is hidden and checked once it
    // shows again.
    QVERIFY(window.form->findChild<QMenu*>(QStringLiteral("MenuWindow"))->actions().contains(item));
    QVERIFY(!item->isChecked());
    item->trigger();
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    QVERIFY(item->isChecked());

    // Row 0 is the error line: no URL is opened, so the count stays 1, and the problem message is
    // shown instead.
    log.setCurrentRow(0);
    window.command("ViewOutputonDefaultViewer1")->trigger();
    QCOMPARE(desktop.opened.size(), 1);
    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY(window.dialogs.messages()[0].startsWith(log.item(0)->text() + "\r\n"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OutputLogTest::viewOnTheDefaultViewerSaysWhenNoProgramTakesTheMovie()
{
    brindlecast::fixtures::writeGif(path("a.gif").toStdString(), GifFixture::animation(8, 8, 1, 4));
    WindowUnderTest window;
    QList<QUrl> asked;
    // Replaces the default viewer with a function that records the URL and returns false, as when
    // no program takes the movie.
    window.logs()->setDefaultViewer([&asked](const QUrl& movie) {
        asked << movie;
        return false;
    });
    convert(window, { "a.gif" });
    window.log()->setCurrentRow(0);
    window.command("ViewOutputInfo1")->trigger();
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());

    window.command("ViewOutputonDefaultViewer1")->trigger();

    QCOMPARE(asked, QList<QUrl> { QUrl::fromLocalFile(path("movie.swf")) });
    QCOMPARE(window.dialogs.messages(),
        QStringList { "No program on this computer opens Flash movies (.swf files):\r\n"
            + path("movie.swf")
            + "\r\n\r\nChoose \"View Output / Info\" or double-click the line to play it in the "
              "Output panel." });
    // The movie stays where the user can still play it.
    QVERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    auto* player = window.form->findChild<FlashPlayerWidget*>(QStringLiteral("FlashPlayer"));
    QVERIFY(player != nullptr);
    QCOMPARE(player->readyState(), 4);
}

void OutputLogTest::thePopupMenu()
{
    WindowUnderTest window;
    auto* popup = window.form->findChild<QMenu*>(QStringLiteral("PopupMenuLOG"));
    QStringList captions;
    // Separators become "-" and '&' access markers are removed, so captions compare as they read.
    for (const QAction* item : popup->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text().remove('&'));
    // As the items read; their access letters are checked with the menus'.
    QCOMPARE(captions,
        (QStringList { "View Output / Info", "View Output on Default Viewer", "Play in Browser",
            "-", "Clear Log", "Save Log" }));
    // The popup's default action is the View Output / Info command.
    QCOMPARE(popup->defaultAction(), window.command("ViewOutputInfo1"));
}

// QTEST_MAIN supplies main; the moc include is needed because OpenedUrls and OutputLogTest use
// Q_OBJECT in this .cpp file.
QTEST_MAIN(OutputLogTest)
#include "OutputLogTest.moc"
