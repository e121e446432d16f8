/*
 * Drives TakeStartCourse, the start-up decision, with parsed command lines and checks what it
 * leads to. For each case it checks which windows it opens, whether the movie gets written, how
 * many log lines appear, which messages the scripted dialogs receive and which exit status comes
 * back. init builds a fresh folder before every test and every data row, makes it the current
 * directory and writes one animated GIF and three project files there, so relative arguments such
 * as "-f:proj.imx" resolve inside it. courses runs the table from courses_data. The last two tests
 * check that picture arguments open an untitled project and that the About box reports its own and
 * its libraries' versions.
 */
#include "GifFixture.h"
#include "WindowTestSupport.h"
#include "app/components/ProgressDialog.h"
#include "app/components/TipOfTheDay.h"
#include "app/components/TipsOnStartup.h"
#include "app/window/AboutBox.h"
#include "app/window/CommandLine.h"
#include "app/window/Startup.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <zlib.h>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;

class StartCourseTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void courses_data();
    void courses();
    void picturesOpenInAnUntitledProject();
    void theAboutBoxNamesVersionLicenceAndLibraries();

private:
    // Replaced in init before each test; the old QTemporaryDir is destroyed with its contents when
    // the pointer is reassigned.
    std::unique_ptr<QTemporaryDir> folder;
};

void StartCourseTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Later steps depend on this: relative names in the arguments, such as "a.gif" or
    // "-f:gone.imx", resolve against the current directory.
    QVERIFY(QDir::setCurrent(folder->path()));
    brindlecast::fixtures::writeGif(folder->filePath("a.gif").toStdString(),
        brindlecast::fixtures::GifFixture::animation(8, 6, 2, 4));
    // One record is rewritten for all three files. proj.imx lists a.gif, gone.imx lists a.gif plus
    // gone.gif, which is never written, and empty.imx lists no images. All three keep movie.swf as
    // output, so any conversion that runs produces that same file.
    Project project;
    project.fileName = folder->filePath("proj.imx").toStdString();
    project.images = { folder->filePath("a.gif").toStdString() };
    project.outputName = folder->filePath("movie.swf").toStdString();
    writeProject(folder->filePath("proj.imx"), project);
    project.fileName = folder->filePath("gone.imx").toStdString();
    project.images.push_back(folder->filePath("gone.gif").toStdString());
    writeProject(folder->filePath("gone.imx"), project);
    project.fileName = folder->filePath("empty.imx").toStdString();
    project.images.clear();
    writeProject(folder->filePath("empty.imx"), project);
}

void StartCourseTest::courses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("tipPreference"); // -1: never stored
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("tipShown");
    QTest::addColumn<bool>("progressDialog");
    QTest::addColumn<bool>("aboutBox");
    QTest::addColumn<bool>("movieWritten");
    QTest::addColumn<int>("logLines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitStatus");

    // No arguments and no stored preference: the window is interactive, the tip appears, and the
    // progress dialog and About box exist.
    QTest::newRow("first start: a tip")
        << QStringList {} << -1 << true << true << true << true << false << 0 << "" << 0;
    QTest::newRow("tips switched off")
        << QStringList {} << 0 << true << false << true << true << false << 0 << "" << 0;
    // -auto without a project converts nothing, so no movie is written and no log line appears.
    QTest::newRow("-auto alone converts nothing")
        << QStringList { "-auto" } << 1 << true << true << true << true << false << 0 << "" << 0;
    QTest::newRow("a project: no tip") << QStringList { "-f:proj.imx" } << 1 << true << false
                                       << true << true << false << 0 << "" << 0;
    // A project with -auto converts at once, writing movie.swf and one log line, and then leaves
    // the window interactive.
    QTest::newRow("unattended, then the window")
        << QStringList { "-f:proj.imx", "-auto" } << 1 << true << false << true << true << true << 1
        << "" << 0;
    QTest::newRow("unattended, hidden, ending")
        << QStringList { "-f:proj.imx", "-auto", "-hide", "-shutdown" } << 1 << false << false
        << false << false << true << 1 << "" << 0;
    // The absent gone.gif adds a second log line and gives exit status 1, yet movie.swf is still
    // written from a.gif.
    QTest::newRow("unattended with error lines")
        << QStringList { "-f:gone.imx", "-auto", "-hide", "-shutdown" } << 1 << false << false
        << false << false << true << 2 << "" << 1;
    QTest::newRow("unattended without images")
        << QStringList { "-f:empty.imx", "-auto", "-hide", "-shutdown" } << 1 << false << false
        << false << false << false << 0 << "Please add Images." << 2;
    // The expected message joins its two lines with "\r\n". The start is non-interactive with
    // status 2 even though -hide and -shutdown are absent.
    QTest::newRow("missing project")
        << QStringList { "-f:missing.imx", "-auto" } << 1 << false << false << false << false
        << false << 0 << "Invalid Parameter argument -f\r\nFile Not Found : missing.imx" << 2;
}

void StartCourseTest::courses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, tipPreference);
    QFETCH(bool, interactive);
    QFETCH(bool, tipShown);
    QFETCH(bool, progressDialog);
    QFETCH(bool, aboutBox);
    QFETCH(bool, movieWritten);
    QFETCH(int, logLines);
    QFETCH(QString, message);
    QFETCH(int, exitStatus);
    // Cleared for every row so a preference stored by an earlier row does not leak; with -1 the
    // key is left absent.
    clearSettings();
    if (tipPreference >= 0)
        QSettings("VAQSoftware", "Brindlecast").setValue("Settings/tipoftheday", tipPreference);

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    const CommandLine line = ParseCommandLine(arguments);
    const StartOutcome start = TakeStartCourse(form, line, dialogs, false);
    QCOMPARE(start.interactive, interactive);
    QCOMPARE(start.exitStatus, exitStatus);

    auto* tip = form.findChild<TipsOnStartup*>();
    // tipForm is checked for null because a tip form that was never created counts as not shown.
    QCOMPARE(tip->tipForm() != nullptr && tip->tipForm()->isVisible(), tipShown);
    QCOMPARE(form.findChild<ProgressDialog*>() != nullptr, progressDialog);
    QCOMPARE(form.findChild<AboutBox*>() != nullptr, aboutBox);
    // The About box is checked twice, by type and by its object name FormTOOLS1; both must agree
    // with the same column.
    QCOMPARE(form.findChild<QDialog*>(QStringLiteral("FormTOOLS1")) != nullptr, aboutBox);
    QCOMPARE(form.progressHidden(), arguments.contains("-hide"));
    QCOMPARE(QFile::exists(folder->filePath("movie.swf")), movieWritten);
    const auto* log = form.findChild<QListWidget*>(QStringLiteral("ListBoxLogs"));
    QCOMPARE(log->count(), logLines);
    QCOMPARE(dialogs.messages(), message.isEmpty() ? QStringList {} : QStringList { message });
    // The caption is checked only for these two codes. With "-f:proj.imx", projectFile "proj.imx"
    // becomes the folder's absolute path to proj.imx.
    if (line.code == kStartWithProject || line.code == kStartUnattended)
        QCOMPARE(form.windowTitle(),
            "Brindlecast v1.0 By VAQSoftware - " + folder->filePath(line.projectFile));
}

void StartCourseTest::picturesOpenInAnUntitledProject()
{
    clearSettings();
    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    // The caption is captured before the start so the untitled marker can be compared against it
    // afterwards.
    const QString caption = form.windowTitle();
    // One name is relative and one absolute; logo.png is never created, yet the test expects two
    // entries.
    const CommandLine line = ParseCommandLine({ "a.gif", folder->filePath("logo.png") });

    const StartOutcome start = TakeStartCourse(form, line, dialogs, false);

    QVERIFY(start.interactive);
    QCOMPARE(start.exitStatus, 0);
    QVERIFY(dialogs.messages().isEmpty());
    const auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBoxImageList"));
    QVERIFY(list != nullptr);
    QCOMPARE(list->count(), 2);
    // The relative one as the project will keep it after a save elsewhere.
    QCOMPARE(list->item(0)->text(), QDir::currentPath() + "/a.gif");
    QCOMPARE(list->item(1)->text(), folder->filePath("logo.png"));
    // Untitled and not yet saved.
    QCOMPARE(form.windowTitle(), caption + " * ");
}

void StartCourseTest::theAboutBoxNamesVersionLicenceAndLibraries()
{
    WindowUnderTest window;
    // The box is opened through the About1 command, as the menu does.
    window.command("About1")->trigger();
    auto* box = window.form->findChild<AboutBox*>();
    QVERIFY(box != nullptr);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("Brindlecast v1.0"));
    const auto text
        = [box](const char* name) { return box->findChild<QLabel*>(QLatin1String(name))->text(); };
    // The Version label must be exactly three dot-separated numbers, for example "Version 1.4.0";
    // on failure the actual text is printed.
    QVERIFY2(QRegularExpression(R"(^Version \d+\.\d+\.\d+$)").match(text("Version")).hasMatch(),
        qPrintable(text("Version")));
    QVERIFY(text("Licence").contains(QStringLiteral("licence")));
    // The libraries in use: Qt, libspng, libwebp and zlib as loaded, giflib and libjpeg-turbo as
    // built with.
    const QRegularExpression libraries(
        QStringLiteral(R"(^Uses Qt %1, giflib 5\.\d+\.\d+, libjpeg-turbo \d+\.\d+\.\d+, )"
                       R"(libspng \d+\.\d+\.\d+, libwebp \d+\.\d+\.\d+, zlib %2$)")
            .arg(
                QRegularExpression::escape(qVersion()), QRegularExpression::escape(zlibVersion())));
    QVERIFY2(libraries.match(text("Libraries")).hasMatch(), qPrintable(text("Libraries")));
    // Clicking OK must hide the box; the box is not modal, so no event loop is needed here.
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!box->isVisible());
}

QTEST_MAIN(StartCourseTest)
#include "StartCourseTest.moc"
