// A user's way through the window: images dropped on the list, one moved, options set, the
// conversion run, its movie played from the log, the project saved and opened again.
#include "WindowTestSupport.h"
#include "app/components/FilePathEdit.h"
#include "app/components/NumberEdit.h"
#include "app/player/FlashPlayerWidget.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/PictureFile.h"
#include "imaging/GifAnimationComposer.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;

namespace
{

// The first frame of a GIF as a viewer shows it.
QImage firstFrameOf(const QString& path)
{
    // The kind is given as GIF rather than taken from the name. If loading fails, the result is a
    // null QImage, zero by zero in size.
    const auto loaded = LoadPicture(path, PictureKind::Gif);
    if (!loaded)
        return {};
    // The composer is built from the GIF's logical screen and then given the first frame, so the
    // result is that frame placed on the screen area as a viewer draws it. This is the image the
    // player's frame is compared against.
    auto composer = brindlecast::imaging::GifAnimationComposer::create(loaded.value().gif->screen);
    return ToQImage(composer.value().compose(loaded.value().gif->frames.front()));
}

// Selecting everything first makes the typed text replace what the edit held instead of being
// inserted at the cursor. keyClicks sends one key event per character, so the edit's own handlers
// run as they would for a user.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// QTEST_MAIN runs each private slot as one test function.
class ImageListEndToEndTest : public QObject
{
    Q_OBJECT
private slots:
    void dropReorderConvertPlaySaveAndReopen();
    void jpegFilesOfEveryNameGoThroughListPreviewInfoAndRun();
};

void ImageListEndToEndTest::dropReorderConvertPlaySaveAndReopen()
{
    // Each run copies the samples into its own temporary folder, so the conversion output and the
    // saved project are written there and deleted with it.
    QTemporaryDir folder;
    const auto path = [&](const QString& name) { return folder.filePath(name); };
    for (const char* sample : { "badge.gif", "meadow.jpg", "wander.gif" })
        QVERIFY(QFile::copy(QStringLiteral(BRINDLECAST_SAMPLES_DIR "/") + sample, path(sample)));

    WindowUnderTest window;
    MainWindow& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ImageListBox& list = *window.imageList();

    // The drop gives the order badge, meadow, wander. Dragging entry 2 onto entry 0 moves wander
    // to the front and shifts the other two down one row. That order is checked here and again
    // after the project is reopened.
    dropFiles(list, { path("badge.gif"), path("meadow.jpg"), path("wander.gif") });
    QCOMPARE(list.count(), 3);
    dragEntryOnto(list, 2, 0);
    const QStringList order { path("wander.gif"), path("badge.gif"), path("meadow.jpg") };
    QCOMPARE(window.imageEntries(), order);

    auto* frameRate = form.findChild<NumberEdit*>(QStringLiteral("UpDownEditFrameRate"));
    auto* imageDelay = form.findChild<NumberEdit*>(QStringLiteral("UpDownEditImageDelay"));
    typeInto(frameRate->editBox, QStringLiteral("8"));
    typeInto(imageDelay->editBox, QStringLiteral("3"));
    auto* output = form.findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"));
    typeInto(output->editBox, path("show.swf"));
    // The colour answer is queued before the double click, because the double click on the label
    // opens the colour dialog, which takes the next scripted answer.
    window.dialogs.answerColour(QColor(0x20, 0x40, 0x80));
    QTest::mouseDClick(
        form.findChild<QWidget*>(QStringLiteral("LabelBACKGROUND_COLOR")), Qt::LeftButton);
    // The trailing " * " in the title marks unsaved changes; the typed options and the chosen
    // colour must set it.
    QVERIFY(form.windowTitle().endsWith(" * "));

    // The spy exists before Start is triggered, so a signal sent quickly is still counted. wait
    // returns false if nothing arrives within 30 s.
    QSignalSpy finished(&form, &MainWindow::conversionFinished);
    window.command("ToolButtonStart")->trigger();
    QVERIFY(finished.wait(30000));
    QListWidget& log = *window.log();
    // A successful run writes a single log line naming the output file.
    QCOMPARE(log.count(), 1);
    QVERIFY2(log.item(0)->text().endsWith(path("show.swf") + " has been created successfully."),
        qPrintable(log.item(0)->text()));

    // Double-clicking the success line opens the output panel, brings its tab in front of the
    // Images tab and starts the movie playing.
    doubleClickAt(log.viewport(), log.visualItemRect(log.item(0)).center());
    QTRY_VERIFY(window.panel("dxDockPanelSWFOutput")->isVisible());
    QCOMPARE(window.frontTabBeside(QStringLiteral("Images")), QStringLiteral("Output"));
    auto* player = form.findChild<FlashPlayerWidget*>(QStringLiteral("FlashPlayer"));
    QVERIFY(player->isPlaying());
    // The first picture stays for three frames, drawn at the stage's top left corner.
    player->stop();
    // Stopping first holds the movie still, so the frame cannot change while its pixels are read.
    player->goToFrame(2);
    const QImage first = firstFrameOf(path("wander.gif"));
    const QImage shown = player->frameImage();
    // The shown frame must be at least as large as the GIF's first frame, or the loop below would
    // read outside it.
    QVERIFY(shown.width() >= first.width() && shown.height() >= first.height());
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (shown.pixelColor(x, y) != first.pixelColor(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
        }
    }
    // Beside the picture, the background colour chosen.
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(0x20, 0x40, 0x80));

    // Save As takes its path from the scripted save dialog and clears the title's mark. The
    // project captured here is compared with the one loaded back.
    window.dialogs.answerSaveFile(path("show.imx"));
    window.command("SaveAs1")->trigger();
    QVERIFY(!form.windowTitle().endsWith(" * "));
    const Project saved = window.project();
    // New must empty the list. Load Project then takes the saved file from the scripted open
    // dialog.
    window.command("New1")->trigger();
    QCOMPARE(list.count(), 0);
    window.dialogs.answerOpenFiles({ path("show.imx") });
    window.command("LoadProject1")->trigger();

    QCOMPARE(window.imageEntries(), order);
    QCOMPARE(frameRate->position(), 8);
    QCOMPARE(imageDelay->position(), 3);
    QCOMPARE(output->filePath(), path("show.swf"));
    QCOMPARE(window.project().backgroundColor, saved.backgroundColor);
    QCOMPARE(window.project().images, saved.images);
    QVERIFY(!form.windowTitle().endsWith(" * "));
    // Every queued answer (colour, save path, project to open) must have been taken, and no
    // message box may have appeared along the way.
    QVERIFY(window.dialogs.allAnswersUsed());
    QVERIFY(window.dialogs.messages().isEmpty());
}

// Cameras and other programs name JPEG files .jpeg, .jpe or .jfif; they are pictures like .jpg.
void ImageListEndToEndTest::jpegFilesOfEveryNameGoThroughListPreviewInfoAndRun()
{
    QTemporaryDir folder;
    const auto path = [&](const QString& name) { return folder.filePath(name); };
    // Three names that differ in extension and case, all copies of meadow.jpg, so each must decode
    // to the same picture.
    const QStringList names { "photo.jpeg", "PHOTO.JPE", "photo.jfif" };
    for (const QString& name : names)
        QVERIFY(QFile::copy(QStringLiteral(BRINDLECAST_SAMPLES_DIR "/meadow.jpg"), path(name)));
    // Decoded with Qt, the sample gives the width and proportions that the preview and the info
    // panel must agree with.
    const QImage sample(QStringLiteral(BRINDLECAST_SAMPLES_DIR "/meadow.jpg"));
    QVERIFY(!sample.isNull());

    WindowUnderTest window;
    MainWindow& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ImageListBox& list = *window.imageList();
    QStringList chosen;
    for (const QString& name : names)
        chosen << path(name);
    window.dialogs.answerOpenFiles(chosen);
    // Add takes the names from the scripted open dialog and appends them in the order chosen.
    window.command("AddImages1")->trigger();
    QCOMPARE(window.imageEntries(), chosen);

    for (int row = 0; row < names.size(); ++row) {
        // A click makes the row the focused entry, which the preview then loads.
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        // The preview shows the photo, shrunk to the panel when it is larger, its proportions
        // kept to the pixel.
        QTRY_VERIFY(!window.preview()->isBlank());
        const QSize shown = window.preview()->currentImage().size();
        QVERIFY(shown.width() <= sample.width());
        // The shown height must be within one pixel of the shown width times the photo's height
        // over its width. For example, a 400 x 300 photo shown 200 wide must be 149 to 151 pixels
        // high.
        QVERIFY2(
            qAbs(shown.height() - shown.width() * sample.height() / double(sample.width())) <= 1.0,
            qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        // A double click opens the image info panel for that entry. Its labels give the file's
        // path and the file's own width, not the width of the preview.
        doubleClickAt(list.viewport(), list.visualItemRect(list.item(row)).center());
        QTRY_VERIFY(window.panel("dxDockPanelGIF_INFO")->isVisible());
        QTRY_COMPARE(
            form.findChild<QLabel*>(QStringLiteral("LabelJPGFILENAME"))->text(), chosen[row]);
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LabelJPGWIDTH"))->text(),
            QString::number(sample.width()));
    }

    typeInto(form.findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"))->editBox,
        path("photos.swf"));
    QSignalSpy finished(&form, &MainWindow::conversionFinished);
    // StartConversion1 is the menu command; the first test starts the conversion from the toolbar
    // button instead.
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait(30000));
    // Every picture went in: no line skips one.
    QCOMPARE(window.log()->count(), 1);
    QVERIFY2(window.log()->item(0)->text().endsWith(
                 path("photos.swf") + " has been created successfully."),
        qPrintable(window.log()->item(0)->text()));
    // None of the three extensions may raise a message box.
    QVERIFY(window.dialogs.messages().isEmpty());
}

QTEST_MAIN(ImageListEndToEndTest)
#include "ImageListEndToEndTest.moc"
