// Where the window's runs put a bare or relative output name, for a normal user of an installed
// program: beside the saved project file, or for an untitled project in the user's documents
// folder (else the home folder), never in the program's folder, which such a user cannot write.
#include "GifFixture.h"
#include "RerunAsNobody.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"
#include "app/components/FilePathEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;
namespace fs = std::filesystem;

namespace
{

// Runs `body` with `home` as the user's home folder.
int withHome(const fs::path& home, const std::function<int()>& body)
{
    const QByteArray before = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    const int status = body();
    qputenv("HOME", before);
    return status;
}

// Runs the window's current project and gives 0 when its one report line says `movie` was
// created and the file is there.
int runWindow(WindowUnderTest& window, const fs::path& movie)
{
    QSignalSpy finished(window.form.get(), &MainWindow::conversionFinished);
    window.command("StartConversion1")->trigger();
    if (!finished.wait(30000))
        return 91;
    const QString report = finished.at(0).at(0).toString();
    if (!report.contains(
            QString::fromStdString(movie.string() + " has been created successfully.")))
        return 92;
    return fs::is_regular_file(movie) ? 0 : 93;
}

} // namespace

class OutputPlaceTest : public QObject
{
    Q_OBJECT
private slots:
    void anUntitledProjectWritesIntoTheDocumentsFolder_data();
    void anUntitledProjectWritesIntoTheDocumentsFolder();
    void aSavedProjectWritesItsRelativeOutputBesideIt();
    void theOutputDialogOpensWhereTheMovieGoes();
};

void OutputPlaceTest::anUntitledProjectWritesIntoTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("hasDocuments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("movie"); // under the home folder
    QTest::newRow("the new project's name") << true << "untitled.swf"
                                            << "Documents/untitled.swf";
    QTest::newRow("a relative name") << true << "shows/walk"
                                     << "Documents/shows/walk.swf";
    QTest::newRow("no documents folder") << false << "untitled.swf"
                                         << "untitled.swf";
}

void OutputPlaceTest::anUntitledProjectWritesIntoTheDocumentsFolder()
{
    // A normal user, who may not write everywhere: as root, the check runs as nobody.
    if (const std::optional<int> status = rerunAsNobodyWhenRoot()) {
        QCOMPARE(*status, 0);
        return;
    }
    QFETCH(bool, hasDocuments);
    QFETCH(QString, output);
    QFETCH(QString, movie);
    TempFolder folder;
    const fs::path home = folder / "home";
    fs::create_directories(home);
    if (hasDocuments) {
        fs::create_directories(home / "Documents");
        fs::create_directories(home / "Documents/shows");
    }
    fs::create_directories(folder / "pictures");
    brindlecast::fixtures::writeGif(
        folder / "pictures/walk.gif", GifFixture::animation(8, 6, 2, 4));

    const int status = withHome(home, [&] {
        WindowUnderTest window;
        window.addImageEntry(QString::fromStdString((folder / "pictures/walk.gif").string()));
        window.form->findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"))
            ->editBox->setText(output);
        return runWindow(window, home / movie.toStdString());
    });

    QCOMPARE(status, 0);
}

void OutputPlaceTest::aSavedProjectWritesItsRelativeOutputBesideIt()
{
    // A normal user, who may not write everywhere: as root, the check runs as nobody.
    if (const std::optional<int> status = rerunAsNobodyWhenRoot()) {
        QCOMPARE(*status, 0);
        return;
    }
    TempFolder folder;
    const fs::path home = folder / "home";
    fs::create_directories(home / "Documents");
    fs::create_directories(folder / "project");
    brindlecast::fixtures::writeGif(folder / "project/walk.gif", GifFixture::animation(8, 6, 2, 4));
    Project project;
    project.fileName = "untitled.imx"; // the file's own name element does not count: its place does
    project.images = { (folder / "project/walk.gif").string() };
    project.outputName = "movie.swf";
    writeProject(QString::fromStdString((folder / "project/p.imx").string()), project);

    const int status = withHome(home, [&] {
        WindowUnderTest window;
        if (!window.form
                 ->openProjectFile(QString::fromStdString((folder / "project/p.imx").string()))
                 .ok())
            return 94;
        return runWindow(window, folder / "project/movie.swf");
    });

    QCOMPARE(status, 0);
}

void OutputPlaceTest::theOutputDialogOpensWhereTheMovieGoes()
{
    TempFolder folder;
    const QString projectFolder = QString::fromStdString((folder / "project").string());
    fs::create_directories(folder / "project");
    Project project;
    project.outputName = "movie.swf";
    writeProject(projectFolder + QStringLiteral("/p.imx"), project);
    WindowUnderTest window;
    auto* output = window.form->findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"));
    const auto folderOfTheDialog = [&] {
        window.dialogs.clear();
        window.dialogs.answerSaveFile(QString());
        output->browseButton->click();
        return window.dialogs.calls().value(0).request.directory;
    };

    const QString untitled = folderOfTheDialog();
    QVERIFY(!untitled.startsWith(projectFolder));
    QVERIFY(window.form->openProjectFile(projectFolder + QStringLiteral("/p.imx")).ok());
    QCOMPARE(folderOfTheDialog(), projectFolder + QLatin1Char('/'));
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    window.command("New1")->trigger();
    QCOMPARE(folderOfTheDialog(), untitled);
}

QTEST_MAIN(OutputPlaceTest)
#include "OutputPlaceTest.moc"
