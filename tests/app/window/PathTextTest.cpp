// File names are bytes: the window keeps them exactly through its QStrings, and a project whose
// picture and output names are not valid UTF-8 converts in the window under those bytes.
#include "app/paths/PathText.h"

#include "GifFixture.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"
#include "project/ProjectFileWriter.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;
namespace fs = std::filesystem;

// Round-trips byte strings through PathText and PathBytes, including strings that are not valid
// UTF-8. It then opens and converts a project, saved on disk under such names, in a real window.
class PathTextTest : public QObject
{
    Q_OBJECT
private slots:
    void bytesComeBackExactly_data();
    void bytesComeBackExactly();
    void typedTextIsUtf8();
    void aProjectOfSuchNamesConvertsInTheWindow();
};

// Each row pairs a byte path with whether it is valid UTF-8. The last valid row already holds the
// replacement character, so it is checked as plain UTF-8 and not by the no-replacement rule used
// for invalid rows.
void PathTextTest::bytesComeBackExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("validUtf8");
    QTest::newRow("ASCII") << QByteArray("/home/ann/walk.gif") << true;
    QTest::newRow("UTF-8 of every length")
        << QByteArray("/b\xc3\xa4r/\xe2\x82\xac\xf0\x9f\x98\x80.gif") << true;
    QTest::newRow("bytes that are no UTF-8") << QByteArray("pic\xff\xfe.gif") << false;
    QTest::newRow("Latin-1") << QByteArray("pr\xe9sentation.imx") << false;
    QTest::newRow("a sequence cut short") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                     "b")
                                       << false;
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xbf") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("the replacement character itself") << QByteArray("out\xef\xbf\xbd.swf") << true;
}

void PathTextTest::bytesComeBackExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, validUtf8);
    const std::string path = bytes.toStdString();
    const QString text = PathText(path);
    // Whatever the input, converting to text and back must return the same bytes exactly.
    QCOMPARE(QByteArray::fromStdString(PathBytes(text)), bytes);
    if (validUtf8)
        QCOMPARE(text, QString::fromUtf8(bytes));
    else
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
}

void PathTextTest::typedTextIsUtf8()
{
    const QString typed = QStringLiteral("Fotos/Sch\u00f6n \u20ac\U0001F600.swf");
    // Typed text never came from PathText, so PathBytes must encode it as plain UTF-8, the same as
    // QString::toStdString does.
    QCOMPARE(PathBytes(typed), typed.toStdString());
}

void PathTextTest::aProjectOfSuchNamesConvertsInTheWindow()
{
    TempFolder folder;
    // std::filesystem paths on POSIX hold raw bytes, so these names go to disk exactly as given,
    // invalid bytes included.
    const fs::path picture = folder / "pic\xff\xfe.gif";
    brindlecast::fixtures::writeGif(picture, GifFixture::animation(8, 6, 2, 4));
    Project project;
    project.images = { picture.string() };
    project.outputName = (folder / "out\xff").string();
    const fs::path projectFile = folder / "pr\xe9sentation.imx";
    Project saved;
    // The project is saved before any window exists, so the window sees these names only as they
    // come back from the file.
    QVERIFY(SaveProjectFile(projectFile.string(), project, saved).ok());

    WindowUnderTest window;
    // The window is given the project path as PathText, the same conversion it must undo when it
    // opens the file.
    QVERIFY(window.form->openProjectFile(PathText(projectFile.string())).ok());
    // A character typed in the link and taken back: every control is read into the project.
    auto* link = window.form->findChild<QLineEdit*>(QStringLiteral("EditHttpLink"));
    QTest::keyClick(link, Qt::Key_X);
    QCOMPARE(window.project().link, std::string("x"));
    QTest::keyClick(link, Qt::Key_Backspace);
    // Had any control turned a name into different text, reading the controls back would differ
    // from the opened project and leave it marked modified.
    QVERIFY2(!window.isModified(), "the names came back from the controls changed");
    QSignalSpy finished(window.form.get(), &MainWindow::conversionFinished);
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait(30000));

    // The report is converted back to bytes before the search, so the output name is compared byte
    // for byte and not as decoded text.
    const std::string report = PathBytes(finished.at(0).at(0).toString());
    // The movie's name is the bare output name with ".swf" appended.
    QVERIFY2(report.find((folder / "out\xff.swf").string() + " has been created successfully.")
            != std::string::npos,
        report.c_str());
    QVERIFY(fs::is_regular_file(folder / "out\xff.swf"));
}

QTEST_MAIN(PathTextTest)
#include "PathTextTest.moc"
