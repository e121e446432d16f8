/*
 * Checks how ParseCommandLine turns an argument list into a CommandLine: a start code, the project
 * file, the hide and shutdown flags, the error text, the pictures for an untitled project and any
 * help or version request. initTestCase makes a temporary folder the current one and fills it with
 * empty files and a folder named like a project, so the relative names in the rows resolve against
 * known contents. Each data function feeds rows to its test slot, which parses once and compares
 * fields.
 */
#include "app/window/CommandLine.h"

#include "app/paths/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace brindlecast::app;

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startCodes_data();
    void startCodes();
    void aMissingPlainPathIsNamed();
    void picturesStartAnUntitledProject_data();
    void picturesStartAnUntitledProject();
    void helpAndVersion_data();
    void helpAndVersion();

private:
    // Lives as long as the test object, so the current folder set in initTestCase stays valid for
    // every slot.
    QTemporaryDir folder;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(folder.isValid());
    // Every relative name in the rows resolves against this folder, and rows built from
    // QDir::currentPath() depend on it as well.
    QVERIFY(QDir::setCurrent(folder.path()));
    // The files stay empty and close when they leave scope, because the rows only need them to
    // exist. The leading blank in " spaced.imx" is part of its name.
    for (const char* name : { "proj.imx", "other.imx", " spaced.imx", "notes.txt" }) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder whose name ends like a project, for the row where it yields the missing-project
    // code instead of opening.
    QVERIFY(QDir(folder.path()).mkdir("sub.imx"));
}

// Each row streams its values in this column order: arguments, code, projectFile, hideProgress,
// shutdownAfterRun.
void CommandLineTest::startCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<bool>("shutdown");

    QTest::newRow("no arguments") << QStringList {} << 0 << "" << false << false;
    QTest::newRow("-auto alone starts interactively")
        << QStringList { "-auto" } << 0 << "" << false << false;
    // An empty path after -f: counts as no project: code 0 and no error, not a missing file.
    QTest::newRow("-f: with an empty path") << QStringList { "-f:" } << 0 << "" << false << false;
    QTest::newRow("options without a project are remembered")
        << QStringList { "-hide", "-shutdown", "-auto" } << 0 << "" << true << true;
    QTest::newRow("existing project")
        << QStringList { "-f:proj.imx" } << 200 << "proj.imx" << false << false;
    QTest::newRow("existing project, unattended, any order") << QStringList { "-shutdown", "-auto",
        "-f:proj.imx", "-hide" } << 300 << "proj.imx" << true << true;
    QTest::newRow("absolute path") << QStringList { "-f:" + QDir::currentPath() + "/proj.imx" }
                                   << 200 << QDir::currentPath() + "/proj.imx" << false << false;
    QTest::newRow("the last -f: wins")
        << QStringList { "-f:missing.imx", "-f:other.imx" } << 200 << "other.imx" << false << false;
    // The later missing name replaces the existing one, so with -auto the code is 500 rather than
    // 300.
    QTest::newRow("the last -f: wins even when missing")
        << QStringList { "-f:proj.imx", "-f:missing.imx", "-auto" } << 500 << "missing.imx" << false
        << false;
    // None of these matches an option, and none is taken as a path either, so nothing is set.
    QTest::newRow("options are case-sensitive")
        << QStringList { "-HIDE", "/hide", "-Shutdown", "-AUTO", "-F:proj.imx" } << 0 << "" << false
        << false;
    QTest::newRow("blanks around options are trimmed")
        << QStringList { " -hide ", "\t-shutdown", "-auto\n", "-f:proj.imx" } << 300 << "proj.imx"
        << true << true;
    QTest::newRow("blanks inside the path are kept")
        << QStringList { "-f: spaced.imx" } << 200 << " spaced.imx" << false << false;
    // Trimming only decides which option matches. The path is cut three characters into the
    // untrimmed " -f:proj.imx", which leaves ":proj.imx". That file does not exist, so the code is
    // 500.
    QTest::newRow("the path is cut from the untrimmed argument")
        << QStringList { " -f:proj.imx" } << 500 << ":proj.imx" << false << false;
    QTest::newRow("a folder is no project file")
        << QStringList { "-f:sub.imx" } << 500 << "sub.imx" << false << false;
    // "-f" without a colon is ignored like the other unknown words, while "-hide" still sets
    // hideProgress.
    QTest::newRow("unknown arguments are ignored")
        << QStringList { "-help", "-f", "--verbose", "-hide", "/auto" } << 0 << "" << true << false;
    // File managers pass the file's path alone.
    QTest::newRow("a plain path opens the project")
        << QStringList { "proj.imx" } << 200 << "proj.imx" << false << false;
    QTest::newRow("a plain path with options")
        << QStringList { "-auto", QDir::currentPath() + "/other.imx", "-shutdown" } << 300
        << QDir::currentPath() + "/other.imx" << false << true;
    QTest::newRow("a plain path keeps its blanks")
        << QStringList { " spaced.imx" } << 200 << " spaced.imx" << false << false;
    QTest::newRow("plain paths and -f: paths: the last wins")
        << QStringList { "-f:missing.imx", "proj.imx" } << 200 << "proj.imx" << false << false;
    // Any existing file is taken as the project, whatever its extension.
    QTest::newRow("an existing file of another name is a project too")
        << QStringList { "notes.txt" } << 200 << "notes.txt" << false << false;
}

void CommandLineTest::aMissingPlainPathIsNamed()
{
    // A plain path that names no file still becomes the project, and its error text has no "-f"
    // hint, unlike the -f: form checked in startCodes.
    const CommandLine line = ParseCommandLine({ "gone.IMX" });
    QCOMPARE(int(line.code), int(kStartMissingProject));
    QCOMPARE(line.projectFile, "gone.IMX");
    QCOMPARE(line.projectFileError, "Project File Not Found : gone.IMX");
}

void CommandLineTest::picturesStartAnUntitledProject_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("pictures");

    // Relative pictures are made absolute against the current folder, so that the project
    // still finds them once saved elsewhere.
    const auto here = [](const QString& name) { return QDir::currentPath() + "/" + name; };
    // Extensions match in any letter case, and the pictures keep their argument order, so "b.PNG"
    // stays before "a.gif".
    QTest::newRow("every picture kind, in order")
        << QStringList { "b.PNG", "a.gif", "c.jpeg", "d.apng", "e.WebP" } << 210
        << QStringList { here("b.PNG"), here("a.gif"), here("c.jpeg"), here("d.apng"),
               here("e.WebP") };
    QTest::newRow("a picture with options stays in the window") << QStringList { "-auto",
        "logo.png", "-shutdown" } << 210 << QStringList { here("logo.png") };
    // Only " photo.jpg" is taken, and its leading blank is kept in the absolute path. "notes.doc"
    // has no picture extension, and "-x.png" is left out even though it ends in one.
    QTest::newRow("blanks kept, other words ignored") << QStringList { " photo.jpg", "notes.doc",
        "-x.png" } << 210 << QStringList { here(" photo.jpg") };
    // Naming a project sets the code to 200, but the pictures are still collected.
    QTest::newRow("a project named too wins")
        << QStringList { "a.gif", "proj.imx" } << 200 << QStringList { here("a.gif") };
    QTest::newRow("a missing project named too is reported")
        << QStringList { "-f:gone.imx", "a.webp" } << 500 << QStringList { here("a.webp") };
    QTest::newRow("an existing file of another name is still a project")
        << QStringList { "notes.txt", "a.png" } << 200 << QStringList { here("a.png") };
    // Without "." or ".." parts: "../x.png" must not stop naming the picture once the current
    // folder is renamed.
    QTest::newRow("every path absolute and clean")
        << QStringList { "/pics/./a.png", "pics/../b.webp", "../up.gif", "/pics//c.jpg" } << 210
        << QStringList { "/pics/a.png", here("b.webp"),
               QFileInfo(QDir::currentPath()).path() + "/up.gif", "/pics/c.jpg" };
    // The expected path is joined from the current folder's bytes and the raw name, then passed
    // through the same PathText, so the comparison holds whatever PathText makes of the byte that
    // is not UTF-8.
    QTest::newRow("a name that is not UTF-8 keeps its bytes")
        << QStringList { PathText("pic\xff.png") } << 210
        << QStringList { PathText(PathBytes(QDir::currentPath()) + "/pic\xff.png") };
}

void CommandLineTest::picturesStartAnUntitledProject()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QStringList, pictures);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(int(line.code), code);
    QCOMPARE(line.pictures, pictures);
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("info");
    QTest::newRow("none") << QStringList { "-auto" } << int(InfoRequest::None);
    QTest::newRow("--help") << QStringList { "--help" } << int(InfoRequest::Help);
    QTest::newRow("--version") << QStringList { "--version" } << int(InfoRequest::Version);
    // --help is chosen over --version whichever comes first, and a project argument does not
    // change the request.
    QTest::newRow("--help wins, in any order")
        << QStringList { "--version", "-f:proj.imx", "--help" } << int(InfoRequest::Help);
    // The request is still reported when the project file is missing.
    QTest::newRow("with a missing project")
        << QStringList { "-f:gone.imx", "--version" } << int(InfoRequest::Version);
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, info);
    QCOMPARE(int(ParseCommandLine(arguments).info), info);
}

void CommandLineTest::startCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, file);
    QFETCH(bool, hide);
    QFETCH(bool, shutdown);

    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(int(line.code), code);
    QCOMPARE(line.projectFile, file);
    QCOMPARE(line.hideProgress, hide);
    QCOMPARE(line.shutdownAfterRun, shutdown);
    // Only rows expecting kStartMissingProject carry an error text: the -f hint and the file name,
    // joined by a CRLF break. Every other row must leave the error empty.
    if (code == kStartMissingProject)
        QCOMPARE(
            line.projectFileError, "Invalid Parameter argument -f\r\nFile Not Found : " + file);
    else
        QVERIFY(line.projectFileError.isEmpty());
}

// Runs the slots under a core application without widgets, which is all the parser needs.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
