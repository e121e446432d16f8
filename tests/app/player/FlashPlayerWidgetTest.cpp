// The player widget with real movies written by brindlecast-cli, offscreen.
#include "app/player/FlashPlayerWidget.h"

#include "GifFixture.h"
#include "SdkMovie.h"
#include "TempFolder.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace brindlecast;
using brindlecast::app::FlashPlayerWidget;
using brindlecast::fixtures::GifFixture;

namespace
{

// Runs brindlecast-cli in `folder`; fails the test when it does not exit with 0.
bool runCli(const QStringList& arguments, const QString& folder)
{
    QProcess cli;
    cli.setWorkingDirectory(folder);
    // BRINDLECAST_BIN_DIR is a build definition giving the folder of the CLI. Running in `folder`
    // lets the GIF names passed by makeMovie resolve.
    cli.start(QStringLiteral(BRINDLECAST_BIN_DIR "/brindlecast-cli"), arguments);
    // A timeout after 60 seconds, a crash or a nonzero exit code all fail, with the CLI's error
    // output logged.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit
        || cli.exitCode() != 0) {
        qWarning() << "brindlecast-cli" << arguments << "failed:" << cli.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

// Receives what the widget asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Filled by open; cleanup() empties it between tests.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class FlashPlayerWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void reportsStateFourAndTheContentSize_data();
    void reportsStateFourAndTheContentSize();
    void showsExactlyTheFramesRenderWrites();
    void playsAtTheFrameRateAndLoops();
    void stopHoldsTheFrame();
    void aMovieMadeToPlayOnceRestsOnItsLastFrame();
    void aFileThatIsNoMovieGivesNoState_data();
    void aFileThatIsNoMovieGivesNoState();
    void aFrameThatCannotBeDrawnEndsInTheFailedState();
    void theLinkButtonShowsTheHandAndOpensItsLink_data();
    void theLinkButtonShowsTheHandAndOpensItsLink();

private:
    // A mode 0 movie of a 3-frame 13 x 7 GIF and a 5 x 9 GIF, each picture for `delay` frames.
    QString makeMovie(const QString& name, const QStringList& options, int delay = 2);
    void load(FlashPlayerWidget& player, const QString& path);

    brindlecast::testsupport::TempFolder folder_;
    QString dir_;
    UrlRecorder urls_;
};

void FlashPlayerWidgetTest::initTestCase()
{
    dir_ = QString::fromStdString(folder_.path().string());
    // Writes the two GIFs that makeMovie passes to every movie it builds.
    brindlecast::fixtures::writeGif(folder_ / "walk.gif", GifFixture::animation(13, 7, 3, 16));
    brindlecast::fixtures::writeGif(folder_ / "dot.gif", GifFixture::animation(5, 9, 1, 4));
    // http URLs go to urls_.open instead of a browser, so the link test can see what was opened.
    QDesktopServices::setUrlHandler("http", &urls_, "open");
}

void FlashPlayerWidgetTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("http");
}

void FlashPlayerWidgetTest::cleanup()
{
    urls_.opened.clear();
    // Each test must leave no window behind; its players live on the stack and are gone by now.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString FlashPlayerWidgetTest::makeMovie(const QString& name, const QStringList& options, int delay)
{
    const QString movie = dir_ + "/" + name;
    // The command is make --output <movie> --delay <delay>, then the extra options, then walk.gif
    // and dot.gif. An empty path on failure lets callers check with isEmpty.
    if (!runCli(QStringList { "make", "--output", movie, "--delay", QString::number(delay) }
                + options + QStringList { "walk.gif", "dot.gif" },
            dir_))
        return {};
    return movie;
}

void FlashPlayerWidgetTest::load(FlashPlayerWidget& player, const QString& path)
{
    // The spy exists before loadMovie so a fast signal cannot be missed.
    QSignalSpy ready(&player, &FlashPlayerWidget::readyStateChanged);
    player.loadMovie(path);
    QVERIFY(ready.wait(10000));
    // Exactly one change, straight to complete, with no states reported between.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.front().front().toInt(), FlashPlayerWidget::kReadyStateComplete);
    QCOMPARE(player.readyState(), FlashPlayerWidget::kReadyStateComplete);
}

void FlashPlayerWidgetTest::reportsStateFourAndTheContentSize_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The link button reaches half a pixel past the stage on every side.
    QTest::newRow("with a link") << QStringList { "--link", "http://www.example.com/" } << 14 << 10;
    QTest::newRow("without a link: the first picture") << QStringList {} << 13 << 7;
    QTest::newRow("image library: nothing on stage")
        << QStringList { "--mode", "library" } << 100 << 100;
}

void FlashPlayerWidgetTest::reportsStateFourAndTheContentSize()
{
    QFETCH(QStringList, options);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString movie = makeMovie("size.swf", options);
    QVERIFY(!movie.isEmpty());
    FlashPlayerWidget player;
    QCOMPARE(player.readyState(), 0);
    QCOMPARE(player.contentWidth(), 100);
    load(player, movie);
    QCOMPARE(player.contentWidth(), width);
    QCOMPARE(player.contentHeight(), height);
    QVERIFY(player.skipped().isEmpty());
}

void FlashPlayerWidgetTest::showsExactlyTheFramesRenderWrites()
{
    const QString movie = makeMovie("frames.swf", { "--background", "#3366CC" });
    QVERIFY(!movie.isEmpty());
    // render writes frame-1.png onward while goToFrame counts from 0, so frame index 0 is compared
    // with frame-1.png.
    QVERIFY(runCli({ "render", movie, "--out", dir_ + "/frames" }, dir_));
    FlashPlayerWidget player;
    load(player, movie);
    player.stop();
    // Eight frames: walk's three pictures and dot's one, two frames each.
    QCOMPARE(player.frameCount(), 8); // four pictures, two frames each
    for (int frame = 0; frame < player.frameCount(); ++frame) {
        player.goToFrame(frame);
        const QImage written(dir_ + "/frames/frame-" + QString::number(frame + 1) + ".png");
        QVERIFY2(!written.isNull(), qPrintable("frame " + QString::number(frame + 1)));
        QCOMPARE(player.frameImage().convertToFormat(QImage::Format_RGB32),
            written.convertToFormat(QImage::Format_RGB32));
        // The picture changes after exactly two frames.
        if (frame > 0) {
            // Frames 2k and 2k+1 share a picture. Frame 3 compares frame-4.png with frame-3.png
            // and expects them equal. Frame 2 compares frame-3.png with frame-2.png and expects
            // them to differ.
            const bool samePicture = frame % 2 == 1;
            const QImage previous(dir_ + "/frames/frame-" + QString::number(frame) + ".png");
            QCOMPARE(written == previous, samePicture);
        }
    }
}

void FlashPlayerWidgetTest::playsAtTheFrameRateAndLoops()
{
    // A delay of 1 gives four frames, one per picture, at 20 ms each.
    const QString movie = makeMovie("loop.swf", { "--frame-rate", "50" }, 1);
    QVERIFY(!movie.isEmpty());
    FlashPlayerWidget player;
    QSignalSpy frames(&player, &FlashPlayerWidget::frameChanged);
    load(player, movie);
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 6, 5000);
    QList<int> shown;
    for (const auto& arguments : frames)
        shown.append(arguments.front().toInt());
    // Play starts on frame 0 without a signal, then reports 1, 2, 3 and wraps to 0.
    QCOMPARE(shown.mid(0, 6), (QList<int> { 1, 2, 3, 0, 1, 2 }));
}

void FlashPlayerWidgetTest::stopHoldsTheFrame()
{
    const QString movie = makeMovie("stop.swf", { "--frame-rate", "50" }, 1);
    QVERIFY(!movie.isEmpty());
    FlashPlayerWidget player;
    load(player, movie);
    player.stop();
    QVERIFY(!player.isPlaying());
    const int frame = player.currentFrame();
    QTest::qWait(100);
    QCOMPARE(player.currentFrame(), frame);
}

void FlashPlayerWidgetTest::aMovieMadeToPlayOnceRestsOnItsLastFrame()
{
    const QString movie = makeMovie("once.swf", { "--frame-rate", "50", "--once" }, 1);
    QVERIFY(!movie.isEmpty());
    FlashPlayerWidget player;
    QSignalSpy frames(&player, &FlashPlayerWidget::frameChanged);
    load(player, movie);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    // With --once, play stops on frame 3, the last of four, and the wait shows no frameChanged
    // comes after it.
    QCOMPARE(player.currentFrame(), 3);
    QTest::qWait(100);
    QList<int> shown;
    for (const auto& arguments : frames)
        shown.append(arguments.front().toInt());
    QCOMPARE(shown, (QList<int> { 1, 2, 3 }));
}

void FlashPlayerWidgetTest::aFileThatIsNoMovieGivesNoState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "missing.swf" << QByteArray();
    QTest::newRow("text") << "notes.swf" << QByteArray("not a movie\n");
    // The explicit length keeps the embedded zero bytes, so exactly eight bytes are written.
    QTest::newRow("cut short") << "cut.swf" << QByteArray("FWS\x06\x40\x00\x00\x00", 8);
}

void FlashPlayerWidgetTest::aFileThatIsNoMovieGivesNoState()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir_ + "/" + name;
    // An empty content means no file is written, which is the missing row.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    FlashPlayerWidget player;
    QSignalSpy ready(&player, &FlashPlayerWidget::readyStateChanged);
    player.loadMovie(path);
    // Loading runs in the background, so this waits for it to end. It must end with no
    // readyStateChanged at all, state 0 and no image.
    QTRY_VERIFY(!player.isLoading());
    QCOMPARE(ready.count(), 0);
    QCOMPARE(player.readyState(), 0);
    QVERIFY(player.frameImage().isNull());
}

void FlashPlayerWidgetTest::aFrameThatCannotBeDrawnEndsInTheFailedState()
{
    // Frame 1 a square; frame 2 adds a button whose up state shows itself 20 times over.
    SdkMovie movie;
    const U16 button = movie.addSelfShowingButton(20, false);
    movie.place(movie.addRectangle(0, 0, 40, 40, 0xFF0000), 1);
    movie.showFrame();
    movie.place(button, 2);
    movie.showFrame();
    const QString path
        = QString::fromStdString(movie.save((folder_ / "fanout.swf").string(), 200, 200));

    FlashPlayerWidget player;
    load(player, path);
    // The movie still loads and starts playing. The failure shows only when playback reaches frame
    // 2, which stops the player.
    QVERIFY(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    QCOMPARE(player.readyState(), 0);
    QVERIFY(player.frameImage().isNull());
    QCOMPARE(player.error(),
        QStringLiteral(
            "frame 2: too much to draw: more than 262144 characters shown in one frame"));
    // After the failure even frame 0, the plain square, gives no image.
    player.goToFrame(0); // nothing to show any more
    QVERIFY(player.frameImage().isNull());
}

void FlashPlayerWidgetTest::theLinkButtonShowsTheHandAndOpensItsLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::newRow("new window") << "http://www.example.com/brindlecast/"
                                << "_blank";
    QTest::newRow("named window") << "http://www.example.com/?from=player&x=1"
                                  << "promo";
    // With no link the cursor stays an arrow, and a click neither emits linkActivated nor opens a
    // URL.
    QTest::newRow("no link") << ""
                             << "_blank";
}

void FlashPlayerWidgetTest::theLinkButtonShowsTheHandAndOpensItsLink()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    const QString movie = makeMovie("link.swf", { "--link", link, "--target", target });
    QVERIFY(!movie.isEmpty());
    FlashPlayerWidget player;
    QSignalSpy activated(&player, &FlashPlayerWidget::linkActivated);
    load(player, movie);
    player.resize(20, 20);
    player.show();
    QVERIFY(QTest::qWaitForWindowExposed(&player));

    // (6, 3) is expected to lie on the link button, which covers the whole stage.
    QTest::mouseMove(&player, QPoint(6, 3));
    QCOMPARE(player.cursor().shape(), link.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(6, 3));
    if (link.isEmpty()) {
        QCOMPARE(activated.count(), 0);
        QVERIFY(urls_.opened.isEmpty());
        return;
    }
    QCOMPARE(activated.count(), 1);
    // linkActivated carries the link and the target. Only the link reaches QDesktopServices, which
    // hands it to urls_.
    QCOMPARE(activated.front(), (QList<QVariant> { link, target }));
    QCOMPARE(urls_.opened, QList<QUrl> { QUrl(link) });
    // Off the stage there is no button.
    QTest::mouseMove(&player, QPoint(16, 5));
    QCOMPARE(player.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(FlashPlayerWidgetTest)
#include "FlashPlayerWidgetTest.moc"
