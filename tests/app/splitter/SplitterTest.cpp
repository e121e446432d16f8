/*
 * Qt Test suite for SplitterWindow, the window that loads an animated GIF from a typed or browsed
 * path, shows each frame as a tile and writes one frame or every frame as separate GIF files. Each
 * test builds a SplitterUnderTest, whose dialogs are answered by a queued ScriptedDialogs script
 * wrapped in HookedDialogs, and whose add callback records each written path and can run test code
 * right after it. The usual order is: load a source and wait until isLoadingFrames clears, set the
 * three check boxes with choose, trigger a save by gesture, method or key, then wait on
 * splitAllFinished. ExpectSameFrame decodes each written file and compares it with one frame of
 * the source. A few tests reach the splitter through a WindowUnderTest main window by its object
 * name.
 */
#include "GifFixture.h"
#include "RerunAsNobody.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"
#include "app/components/ImagePathEdit.h"
#include "app/components/ProgressDialog.h"
#include "app/splitter/FrameTileWidgets.h"
#include "app/splitter/SplitterWindow.h"
#include "imaging/GifImage.h"
#include "imaging/GifRendering.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
namespace fs = std::filesystem;

namespace
{

// Seven frames on a 100 x 50 screen, each with something of its own that a written file must
// keep: a local table, an offset, transparency, interlacing.
fixtures::GifFixture Walk()
{
    // Frames 1 and 5 are replaced by smaller frames placed away from the screen's origin, with
    // local colour tables, and frame 1 also has a transparent index. Frame 2 is interlaced, and
    // frame 3 gets a transparent index and its own delay. Each of these must survive being written
    // on its own.
    auto walk = fixtures::GifFixture::animation(100, 50, 7, 16);
    walk.frames[1] = fixtures::GifFixtureFrame::at(10, 5, 40, 20);
    walk.frames[1].localColors = 8;
    walk.frames[1].transparentIndex = 3;
    walk.frames[2].interlaced = true;
    walk.frames[3].transparentIndex = 0;
    walk.frames[3].delay = 12;
    walk.frames[5] = fixtures::GifFixtureFrame::at(60, 30, 40, 20);
    walk.frames[5].localColors = 256;
    walk.frames[5].comment = "half way";
    return walk;
}

// Converts a filesystem path to a QString through the path's narrow string form.
QString Path(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Builds the 1-based file names that Split All is expected to write. For example, stem "walk" and
// count 7 give walk_F1.gif to walk_F7.gif in the folder. A stem may include a subfolder, as in
// "out/pose".
QStringList WalkNames(const TempFolder& folder, const QString& stem, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << Path(folder / QStringLiteral("%1_F%2.gif").arg(stem).arg(number).toStdString());
    return names;
}

// The written file holds exactly frame `index` of the source, with the source's screen.
void ExpectSameFrame(const QString& written, const QString& source, int index)
{
    // The error detail is only read when loading failed. A QVERIFY failing inside this helper
    // returns from the helper alone, but the failure is still recorded for the calling test.
    const auto copy = imaging::GifImage::load(written.toStdString());
    QVERIFY2(copy.ok(), copy.ok() ? "" : copy.error().detail.c_str());
    const auto original = imaging::GifImage::load(source.toStdString());
    QVERIFY(original.ok());
    const imaging::GifScreen& screen = copy.value().screen;
    // A written file must hold exactly one frame, on a screen with the source's size and global
    // colour map.
    QCOMPARE(copy.value().frames.size(), 1U);
    QCOMPARE(screen.width, original.value().screen.width);
    QCOMPARE(screen.height, original.value().screen.height);
    QVERIFY(screen.globalColorMap == original.value().screen.globalColorMap);
    const imaging::GifFrame& got = copy.value().frames[0];
    const imaging::GifFrame& want = original.value().frames.at(static_cast<std::size_t>(index));
    // Position and size inside the screen are compared together as one rectangle, so a frame moved
    // to the origin fails here.
    QCOMPARE(QRect(got.left, got.top, got.width, got.height),
        QRect(want.left, want.top, want.width, want.height));
    QVERIFY(got.localColorMap == want.localColorMap);
    QVERIFY(got.transparentIndex() == want.transparentIndex());
    QVERIFY(got.raster == want.raster);
}

// The script's answers, with a hook that runs just before a question is answered: what the
// user does while that question is open.
class HookedDialogs final : public Dialogs
{
public:
    // Every call goes straight to the script except confirm, which runs the hook first.
    explicit HookedDialogs(ScriptedDialogs& answering)
        : script(answering)
    {
    }

    std::function<void()> onConfirm;

    void showMessage(const QString& text) override { script.showMessage(text); }
    bool confirm(const QString& text) override
    {
        // The hook runs while the confirmation is still unanswered, so it sees the window in the
        // state it is in during the question.
        if (onConfirm)
            onConfirm();
        return script.confirm(text);
    }
    SaveAnswer askYesNoCancel(const QString& text) override { return script.askYesNoCancel(text); }
    QStringList openFiles(const FileDialogRequest& request, bool multiple) override
    {
        return script.openFiles(request, multiple);
    }
    QString saveFile(const FileDialogRequest& request) override { return script.saveFile(request); }
    std::optional<QColor> chooseColour(const QColor& initial) override
    {
        return script.chooseColour(initial);
    }
    QString chooseFolder(const QString& caption, const QString& start) override
    {
        return script.chooseFolder(caption, start);
    }

private:
    ScriptedDialogs& script;
};

// A splitter of its own, answered by a script, that records what it adds to the project.
struct SplitterUnderTest {
    // Showing the window and waiting until it is exposed gives the widgets real geometry, which
    // the layout and focus tests measure.
    SplitterUnderTest()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    // Setting the path starts the load, and QTRY_VERIFY polls until the frames are all read, so
    // the tiles are complete when load returns.
    void load(const QString& path)
    {
        form.sourceEdit->setImagePath(path);
        QTRY_VERIFY(!form.isLoadingFrames());
    }
    void choose(bool autoAdd, bool showMessage, bool autoNaming)
    {
        form.autoAddCheck->setChecked(autoAdd);
        form.showMessageCheck->setChecked(showMessage);
        form.autoNamingCheck->setChecked(autoNaming);
    }
    // Split All, and the wait for its end.
    void splitAll()
    {
        // The spy is created before splitAll is called, so a finish signal sent at any point
        // afterwards is counted. The next check shows that splitAll returns while the work is
        // still under way.
        QSignalSpy finished(&form, &SplitterWindow::splitAllFinished);
        form.splitAll();
        QVERIFY(form.isSplittingAll());
        QVERIFY(finished.wait(20000));
        QVERIFY(!form.isSplittingAll());
        QVERIFY(!form.splitAllProgress()->isVisible());
    }
    void clickTile(int index)
    {
        // The point (3, 3) lies in the panel's grey margin, left of and above the picture, which
        // starts at (22, 8). Clicking there saves the tile, while a single click on the picture
        // does nothing.
        QTest::mouseClick(form.frameTiles().at(static_cast<std::size_t>(index)).panel,
            Qt::LeftButton, {}, QPoint(3, 3));
    }

    // The declaration order matters: members are built in that order, hooked holds a reference to
    // dialogs, and form holds a reference to hooked, so each must exist before the next.
    ScriptedDialogs dialogs;
    HookedDialogs hooked { dialogs };
    QStringList added;
    // What the user does once a frame has been added to the project.
    std::function<void()> onAdded;
    // The form calls this each time it adds a written frame to the project. It records the path
    // first and then runs onAdded, so a test can act after a chosen number of frames.
    SplitterWindow form { hooked, [this](const QString& path) {
                             added << path;
                             if (onAdded)
                                 onAdded();
                         } };
};

} // namespace

class SplitterTest : public QObject
{
    Q_OBJECT
private slots:
    void tilesFollowTheLogicalScreen_data();
    void tilesFollowTheLogicalScreen();
    void aTallerWindowGivesItsRoomToTheTiles();
    void arrowKeysMoveBetweenTiles_data();
    void arrowKeysMoveBetweenTiles();
    void typingAPathReloadsAtEveryChange();
    void unreadableSourcesAreReported_data();
    void unreadableSourcesAreReported();
    void savingOneTile_data();
    void savingOneTile();
    void splitAllWithAutomaticNames_data();
    void splitAllWithAutomaticNames();
    void splitAllAsksOnceForTheNames_data();
    void splitAllAsksOnceForTheNames();
    void aFrameGoneFromTheSourceWritesNothing();
    void aFailedWriteEndsSplitAll_data();
    void aFailedWriteEndsSplitAll();
    void aReadOnlyFolderEndsSplitAll();
    void theMainWindowGetsEverySplitFrame();
    void theWindowIsModalAndKeepsItsState();
    void theSourceDialogOpensWherePicturesWereLastAdded();
    void itsDialogsBelongToIt();
    void splitAllReadsTheSourceOnce();
    void cancelEndsSplitAllAndKeepsTheWrittenFiles();
    void theCancelQuestionHoldsSplitAll();
    void splitAllWorksWithoutAMouse();
};

// Tiles are the frame's screen size plus 45 in each direction. For example, 100 x 50 frames give
// 145 x 95 tiles, and a 780-wide window fits five of them in a row.
void SplitterTest::tilesFollowTheLogicalScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("windowWidth"); // the splitter's width once the frames are shown
    QTest::addColumn<int>("perRow"); // tiles in a full row; 0: tiles widened for their caption

    QTest::newRow("7 frames of 100 x 50") << 100 << 50 << 7 << 780 << 5;
    QTest::newRow("7 frames of 100 x 50, the window widened") << 100 << 50 << 7 << 1000 << 6;
    QTest::newRow("7 frames of 100 x 50, the window narrowed") << 100 << 50 << 7 << 640 << 4;
    // A 30 x 20 tile would only be 75 wide, which is narrower than its "Frame No : 1" caption, so
    // perRow 0 expects a wider tile and skips the column count.
    QTest::newRow("a still picture keeps its caption") << 30 << 20 << 1 << 780 << 0;
    QTest::newRow("12 frames of 16 x 16 keep their two-digit captions")
        << 16 << 16 << 12 << 780 << 0;
}

void SplitterTest::tilesFollowTheLogicalScreen()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frames);
    QFETCH(int, windowWidth);
    QFETCH(int, perRow);
    TempFolder folder;
    auto fixture = fixtures::GifFixture::animation(width, height, frames, 16);
    // The still picture has only frame 0, so only animations get a half-size frame at an offset.
    // That frame shows whether a small frame is drawn at the picture's top left.
    if (frames > 1) {
        // A frame smaller than the screen shows at the tile picture's top left.
        fixture.frames[1] = fixtures::GifFixtureFrame::at(10, 5, width / 2, height / 2);
        fixture.frames[1].transparentIndex = 3;
    }
    fixtures::writeGif(folder / "walk.gif", fixture);
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    // With no source loaded, Split All is disabled until frames have been read.
    QVERIFY(!splitter.form.splitAllButton->isEnabled());
    splitter.load(source);
    // The window is resized after loading, so the tiles already laid out have to follow the new
    // width.
    splitter.form.resize(windowWidth, splitter.form.height());

    QVERIFY(splitter.form.splitAllButton->isEnabled());
    const auto& tiles = splitter.form.frameTiles();
    QCOMPARE(tiles.size(), static_cast<std::size_t>(frames));
    const QSize tileSize = tiles[0].panel->size();
    QCOMPARE(tileSize.height(), height + 45);
    if (perRow > 0)
        QCOMPARE(tileSize.width(), width + 45);
    else
        QVERIFY(tileSize.width() > width + 45);
    // Rows as wide as the panel shows, without a sideways scroll bar.
    const auto columnsShown
        = [&] { return splitter.form.framesScrollArea->viewport()->width() / tileSize.width(); };
    // QTRY_COMPARE waits for the layout after the resize. The last tile's place follows from its
    // index. For example, with 7 frames and 5 columns, index 6 goes to column 1 of row 1, at (145,
    // 95).
    QTRY_COMPARE(tiles.back().panel->pos(),
        QPoint((frames - 1) % columnsShown() * tileSize.width(),
            (frames - 1) / columnsShown() * tileSize.height()));
    const int columns = columnsShown();
    if (perRow > 0)
        QCOMPARE(columns, perRow);
    const auto decoded = imaging::GifImage::load(source.toStdString());
    for (int k = 0; k < frames; ++k) {
        const FrameTile& tile = tiles[static_cast<std::size_t>(k)];
        // Every tile follows the same rule: index modulo columns gives the column, and index
        // divided by columns gives the row.
        QCOMPARE(tile.panel->geometry(),
            QRect(
                QPoint(k % columns * tileSize.width(), k / columns * tileSize.height()), tileSize));
        // The picture sits at (22, 8) with the full screen's size, and the caption sits 11 pixels
        // below the picture's height.
        QCOMPARE(tile.picture->geometry(), QRect(22, 8, width, height));
        QCOMPARE(tile.caption->pos(), QPoint(8, height + 11));
        QCOMPARE(tile.caption->text(), QStringLiteral("Frame No : %1").arg(k + 1));
        // The caption is whole: as wide as its text needs, inside its tile.
        QVERIFY(tile.caption->width() >= tile.caption->sizeHint().width());
        QVERIFY(tile.panel->rect().contains(tile.caption->geometry()));
        QCOMPARE(tile.sourcePath, source);
        // Both the panel and the picture carry the frame index, since a click on the panel and a
        // double click on the picture each save that frame.
        QCOMPARE(tile.panel->frameIndex, k);
        QCOMPARE(tile.picture->frameIndex, k);
        // The frame's own picture at its own size, transparent where the frame is.
        const imaging::GifFrame& frame = decoded.value().frames[static_cast<std::size_t>(k)];
        // The expected image is the frame rendered with the screen's global colours. Rows are
        // compared byte for byte at 4 bytes per RGBA pixel.
        const imaging::RgbaImage want
            = imaging::renderGifFrame(frame, decoded.value().screen.globalColorMap);
        const QImage shown = tile.picture->image().convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(shown.size(), QSize(want.width, want.height));
        for (int row = 0; row < shown.height(); ++row)
            QVERIFY(std::equal(shown.constScanLine(row), shown.constScanLine(row) + want.width * 4,
                want.pixels.begin() + row * want.width * 4));
    }
}

void SplitterTest::aTallerWindowGivesItsRoomToTheTiles()
{
    SplitterUnderTest splitter;
    const int tilesHeight = splitter.form.framesScrollArea->height();
    const int selectionHeight = splitter.form.sourceScrollArea->height();
    // Of the 240 extra pixels, the tiles must gain at least 200, and the selection area may grow
    // by at most 40.
    splitter.form.resize(splitter.form.width(), splitter.form.height() + 240);

    // The selection may take the little it lacked of its controls' height.
    QTRY_VERIFY2(splitter.form.framesScrollArea->height() >= tilesHeight + 200,
        qPrintable(QString::number(splitter.form.framesScrollArea->height())));
    QVERIFY(splitter.form.sourceScrollArea->height() <= selectionHeight + 40);
    // The selection's controls stay whole.
    const QWidget* controls = splitter.form.sourceScrollArea->widget();
    QVERIFY(controls->height() >= controls->sizeHint().height());
}

void SplitterTest::arrowKeysMoveBetweenTiles_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("to");

    // 7 tiles of 145 x 95 in rows of five.
    QTest::newRow("Right") << 7 << 0 << int(Qt::Key_Right) << 1 << 1;
    QTest::newRow("Right at a row's end goes on to the next row")
        << 7 << 4 << int(Qt::Key_Right) << 1 << 5;
    QTest::newRow("Left at a row's start goes back to the row above")
        << 7 << 5 << int(Qt::Key_Left) << 1 << 4;
    // In rows of five, Down adds 5 to the index (1 becomes 6) and Up subtracts 5.
    QTest::newRow("Down") << 7 << 1 << int(Qt::Key_Down) << 1 << 6;
    QTest::newRow("Up") << 7 << 6 << int(Qt::Key_Up) << 1 << 1;
    // From tile 3, the tile below would be index 8, but there are only 7 tiles (0 to 6), so the
    // focus stays.
    QTest::newRow("Down without a tile below stays") << 7 << 3 << int(Qt::Key_Down) << 1 << 3;
    QTest::newRow("Left on the first tile stays") << 7 << 0 << int(Qt::Key_Left) << 1 << 0;
    QTest::newRow("Right on the last tile stays") << 7 << 6 << int(Qt::Key_Right) << 1 << 6;
    // Seven presses of Down from tile 0 reach 0 + 7 x 5 = 35. That tile lies far below the first
    // screenful, so the view must scroll to it.
    QTest::newRow("Down seven rows scrolls the tile into view")
        << 40 << 0 << int(Qt::Key_Down) << 7 << 35;
}

void SplitterTest::arrowKeysMoveBetweenTiles()
{
    QFETCH(int, frames);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, to);
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", fixtures::GifFixture::animation(100, 50, frames, 16));
    SplitterUnderTest splitter;
    // The window has to be active for the keys sent to the focused tile to be delivered.
    QApplication::setActiveWindow(&splitter.form);
    QVERIFY(QTest::qWaitForWindowActive(&splitter.form));
    splitter.load(Path(folder / "walk.gif"));
    const auto& tiles = splitter.form.frameTiles();
    tiles.at(static_cast<std::size_t>(from)).panel->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tiles.at(static_cast<std::size_t>(from)).panel->hasFocus());

    // Keys go to whichever widget holds the focus at that moment, because each press moves the
    // focus on.
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    const FrameTilePanel* focused = tiles.at(static_cast<std::size_t>(to)).panel;
    QTRY_VERIFY(focused->hasFocus());
    const QWidget* viewport = splitter.form.framesScrollArea->viewport();
    // The whole focused tile, mapped into the viewport's coordinates, must lie inside the visible
    // area.
    QVERIFY(
        viewport->rect().contains(QRect(focused->mapTo(viewport, QPoint(0, 0)), focused->size())));
    // Moving the focus saves nothing.
    QVERIFY(splitter.dialogs.calls().isEmpty());
}

void SplitterTest::typingAPathReloadsAtEveryChange()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    SplitterUnderTest splitter;
    QLineEdit* box = splitter.form.sourceEdit->editBox;
    const QString source = Path(folder / "walk.gif");

    // Every keystroke reloads. The path minus its last character names no file, so there are no
    // tiles and Split All stays disabled. The last character completes the path and the seven
    // frames arrive.
    QTest::keyClicks(box, source.chopped(1));
    QVERIFY(splitter.form.frameTiles().empty());
    QVERIFY(!splitter.form.splitAllButton->isEnabled());
    QTest::keyClicks(box, source.right(1));
    QTRY_COMPARE(splitter.form.frameTiles().size(), 7U);
    QVERIFY(splitter.form.splitAllButton->isEnabled());
    // Deleting a character clears the tiles and disables Split All at once, with no waiting.
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(splitter.form.frameTiles().empty());
    QVERIFY(!splitter.form.splitAllButton->isEnabled());
    // Frames of the abandoned load never turn up later.
    QTest::qWait(50);
    QVERIFY(!splitter.form.isLoadingFrames());
    QVERIFY(splitter.form.frameTiles().empty());
    QVERIFY(splitter.dialogs.calls().isEmpty());
}

void SplitterTest::unreadableSourcesAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    const std::vector<std::uint8_t> walk = fixtures::encodeGif(Walk());
    QTest::newRow("not a GIF file") << QByteArray("just some text\n");
    // The tiles read before the damage go too: their frames could not be saved.
    QTest::newRow("cut off in the fourth frame") << QByteArray(
        reinterpret_cast<const char*>(walk.data()), static_cast<qsizetype>(walk.size() * 4 / 7));
}

void SplitterTest::unreadableSourcesAreReported()
{
    QFETCH(QByteArray, content);
    TempFolder folder;
    const QString source = Path(folder / "broken.gif");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    SplitterUnderTest splitter;
    splitter.load(source);

    QVERIFY(splitter.form.frameTiles().empty());
    // One message, with the program's caption, that starts with the source path. No tiles remain.
    QCOMPARE(splitter.dialogs.calls().size(), 1);
    QCOMPARE(splitter.dialogs.calls()[0].caption, QStringLiteral("Brindlecast v1.0"));
    QVERIFY2(splitter.dialogs.messages()[0].startsWith(source),
        qPrintable(splitter.dialogs.messages()[0]));
}

void SplitterTest::savingOneTile_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("gesture"); // "click" on the grey area, "double click" on the
                                          // picture, or a key on the focused tile
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("dialogAnswer"); // "-": automatic naming; "": cancelled
    QTest::addColumn<QString>("written"); // empty: nothing

    // In the "Enter" and "Space" rows the gesture is a key pressed on the focused tile.
    QTest::newRow("automatic name, click on the grey area") << "walk.gif"
                                                            << "click" << 0 << "-"
                                                            << "walk_F1.gif";
    QTest::newRow("automatic name, double click on the picture") << "walk.gif"
                                                                 << "double click" << 5 << "-"
                                                                 << "walk_F6.gif";
    QTest::newRow("automatic name, Enter on the focused tile") << "walk.gif"
                                                               << "Enter" << 4 << "-"
                                                               << "walk_F5.gif";
    QTest::newRow("the last dot's extension is replaced") << "walk.anim.gif"
                                                          << "click" << 0 << "-"
                                                          << "walk.gif";
    // A dialog answer ending in .png is written as .gif, with the .png extension replaced.
    QTest::newRow("the dialog's name gets .gif") << "walk.gif"
                                                 << "click" << 1 << "pose.png"
                                                 << "pose.gif";
    QTest::newRow("the dialog's name without extension") << "walk.gif"
                                                         << "double click" << 3 << "pose"
                                                         << "pose.gif";
    QTest::newRow("the dialog's name, Space on the focused tile") << "walk.gif"
                                                                  << "Space" << 2 << "pose"
                                                                  << "pose.gif";
    QTest::newRow("the dialog cancelled") << "walk.gif"
                                          << "click" << 2 << ""
                                          << "";
}

void SplitterTest::savingOneTile()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, gesture);
    QFETCH(int, index);
    QFETCH(QString, dialogAnswer);
    QFETCH(QString, written);
    TempFolder folder;
    fixtures::writeGif(folder / sourceName.toStdString(), Walk());
    const QString source = Path(folder / sourceName.toStdString());
    SplitterUnderTest splitter;
    splitter.load(source);
    // "-" turns on automatic naming and no dialog is queued. Otherwise the save dialog's answer is
    // queued, and an empty QString stands for cancelling it.
    const bool automatic = dialogAnswer == QLatin1String("-");
    splitter.choose(true, true, automatic);
    if (!automatic)
        splitter.dialogs.answerSaveFile(
            dialogAnswer.isEmpty() ? QString() : Path(folder / dialogAnswer.toStdString()));

    const FrameTile& tile = splitter.form.frameTiles().at(static_cast<std::size_t>(index));
    // A single click on the picture or the caption does nothing.
    QTest::mouseClick(tile.picture, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(tile.caption, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(splitter.dialogs.calls().isEmpty());
    // Other keys do nothing either.
    QTest::keyClick(tile.panel, Qt::Key_A);
    QVERIFY(splitter.dialogs.calls().isEmpty());
    if (gesture == QLatin1String("double click"))
        QTest::mouseDClick(tile.picture, Qt::LeftButton, {}, QPoint(2, 2));
    else if (gesture == QLatin1String("click"))
        splitter.clickTile(index);
    else {
        // The keyboard gestures require the panel to accept focus from Tab.
        QVERIFY(tile.panel->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(
            tile.panel, gesture == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
    }

    // Every queued answer must have been used, so the gesture opened exactly the dialogs the row
    // expects.
    QVERIFY(splitter.dialogs.allAnswersUsed());
    if (!automatic) {
        const auto& asked = splitter.dialogs.calls().at(0);
        QCOMPARE(asked.kind, ScriptedDialogs::Kind::SaveFile);
        // The suggested name is the source minus its last four characters (".gif"), plus _F and
        // the 1-based frame number. For example, index 1 of walk.gif suggests walk_F2.
        QCOMPARE(asked.request.fileName,
            QString(source.chopped(4) + QStringLiteral("_F%1").arg(index + 1)));
        QCOMPARE(asked.request.defaultSuffix, QStringLiteral("gif"));
        QCOMPARE(asked.request.filters, QStringList { "GIF Image (*.gif)" });
        QVERIFY(asked.request.confirmOverwrite);
    }
    // After a cancel, the folder holds only the source and nothing is added to the project.
    if (written.isEmpty()) {
        QCOMPARE(folder.entries(), (std::set<std::string> { sourceName.toStdString() }));
        QVERIFY(splitter.added.isEmpty());
        return;
    }
    const QString target = Path(folder / written.toStdString());
    ExpectSameFrame(target, source, index);
    // Auto add is on, so the written path reaches the project, and the success message names the
    // same path.
    QCOMPARE(splitter.added, QStringList { target });
    QCOMPARE(splitter.dialogs.messages().last(),
        QStringLiteral("Image saved in %1 successfully").arg(target));
}

void SplitterTest::splitAllWithAutomaticNames_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("stem");
    QTest::newRow("walk.gif") << "walk.gif"
                              << "walk";
    QTest::newRow("only the last dot counts") << "walk.anim.gif"
                                              << "walk.anim";
}

// With automatic naming on, no dialog is asked. With auto add off, no path reaches the project.
// With messages on, one summary shows every written name, one per line, each ending in CR LF.
void SplitterTest::splitAllWithAutomaticNames()
{
    QFETCH(QString, sourceName);
    QFETCH(QString, stem);
    TempFolder folder;
    fixtures::writeGif(folder / sourceName.toStdString(), Walk());
    const QString source = Path(folder / sourceName.toStdString());
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(false, true, true);
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    // The button is clicked rather than splitAll being called, so the button's connection is
    // tested too.
    QTest::mouseClick(splitter.form.splitAllButton, Qt::LeftButton);
    QVERIFY(finished.wait(20000));

    const QStringList names = WalkNames(folder, stem, 7);
    QString summary;
    for (int k = 0; k < 7; ++k) {
        ExpectSameFrame(names[k], source, k);
        summary += names[k] + QStringLiteral(" successfully saved.\r\n");
    }
    QVERIFY(splitter.added.isEmpty());
    QCOMPARE(splitter.dialogs.messages(), QStringList { summary });
}

void SplitterTest::splitAllAsksOnceForTheNames_data()
{
    QTest::addColumn<QString>("answer"); // in the source's folder; empty: cancelled
    QTest::addColumn<QString>("stem"); // of the written names

    QTest::newRow("the suggested names") << "walk.gif"
                                         << "walk";
    QTest::newRow("another stem in another folder") << "out/pose.gif"
                                                    << "out/pose";
    QTest::newRow("a stem without extension") << "pose"
                                              << "pose";
    QTest::newRow("cancelled: nothing runs") << ""
                                             << "";
}

void SplitterTest::splitAllAsksOnceForTheNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, stem);
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    fs::create_directory(folder / "out");
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, true, false);
    // The answer is taken relative to the test folder, and an empty answer stands for a cancelled
    // dialog.
    splitter.dialogs.answerSaveFile(
        answer.isEmpty() ? QString() : Path(folder / answer.toStdString()));
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    splitter.form.splitAll();
    // A cancelled dialog starts nothing and sends no finished signal, so waiting would only run
    // out the 20 seconds.
    if (!answer.isEmpty())
        QVERIFY(finished.wait(20000));

    QVERIFY(splitter.dialogs.allAnswersUsed());
    const auto& asked = splitter.dialogs.calls().at(0);
    QCOMPARE(asked.kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(asked.request.caption,
        QStringLiteral("Save All Frames As (name_F1.gif, name_F2.gif, ...)"));
    // The suggested name is the source without ".gif". The written names take their stem from the
    // answer minus ".gif", with _F1, _F2 and so on added.
    QCOMPARE(asked.request.fileName, source.chopped(4));
    QCOMPARE(asked.request.defaultSuffix, QStringLiteral("gif"));
    QCOMPARE(asked.request.filters, QStringList { "GIF Image (*.gif)" });
    QCOMPARE(asked.request.parent, &splitter.form);
    // The named file itself is not written, so there is nothing to replace.
    QVERIFY(!asked.request.confirmOverwrite);
    if (answer.isEmpty()) {
        QVERIFY(!splitter.form.isSplittingAll());
        QVERIFY(!splitter.form.splitAllProgress()->isVisible());
        QCOMPARE(splitter.dialogs.calls().size(), 1);
        QCOMPARE(folder.entries(), (std::set<std::string> { "out", "walk.gif" }));
        QVERIFY(splitter.added.isEmpty());
        QCOMPARE(finished.count(), 0);
        return;
    }
    // Auto add is on, so all seven names reach the project in frame order. Two dialog calls are
    // made in all: the save question and the summary message.
    const QStringList names = WalkNames(folder, stem, 7);
    QString summary;
    for (int k = 0; k < 7; ++k) {
        ExpectSameFrame(names[k], source, k);
        summary += names[k] + QStringLiteral(" successfully saved.\r\n");
    }
    QCOMPARE(splitter.added, names);
    QCOMPARE(splitter.dialogs.messages(), QStringList { summary });
    QCOMPARE(splitter.dialogs.calls().size(), 2);
}

void SplitterTest::aFrameGoneFromTheSourceWritesNothing()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    // The source is rewritten with only two frames after its seven tiles were loaded, so the tiles
    // now outlast the file.
    fixtures::writeGif(folder / "walk.gif", fixtures::GifFixture::animation(100, 50, 2, 16));
    splitter.choose(true, true, true);
    // The click lands on the fifth tile, whose frame the rewritten file no longer has.
    splitter.clickTile(4);

    // The source has no fifth frame any more: no file, while the later steps still run.
    QCOMPARE(folder.entries(), (std::set<std::string> { "walk.gif" }));
    const QString target = Path(folder / "walk_F5.gif");
    // The path is still added to the project, and the success message is still shown, although
    // nothing was written.
    QCOMPARE(splitter.added, QStringList { target });
    QCOMPARE(splitter.dialogs.messages(),
        QStringList { QStringLiteral("Image saved in %1 successfully").arg(target) });
    // A frame that is still there is written from the file as it is now.
    splitter.clickTile(1);
    // A single tile is read from the file as it is at the time of the click, so frame 1 is
    // compared with the two-frame file now at the source's path.
    ExpectSameFrame(Path(folder / "walk_F2.gif"), source, 1);
}

void SplitterTest::aFailedWriteEndsSplitAll_data()
{
    QTest::addColumn<bool>("removeSource");
    QTest::addColumn<int>("framesWritten");
    QTest::newRow("a folder in the way of the third file") << false << 2;
    QTest::newRow("the source removed after loading") << true << 0;
}

void SplitterTest::aFailedWriteEndsSplitAll()
{
    QFETCH(bool, removeSource);
    QFETCH(int, framesWritten);
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, true, true);
    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    std::set<std::string> expected;
    QString failed;
    // With the source removed, nothing can be read, so no frame is written and the message names
    // the source. Otherwise a folder named after the third file blocks the write after two files
    // were written, and that folder stays in the listing.
    if (removeSource) {
        fs::remove(folder / "walk.gif");
        failed = source;
    } else {
        expected = { "walk.gif", "walk_F3.gif" };
        fs::create_directory(names[2].toStdString());
        failed = names[2];
        // An earlier file of the failing name survives, too.
    }
    splitter.splitAll();

    // The names written before the failure, in order.
    for (int k = 0; k < framesWritten; ++k)
        expected.insert(fs::path(names[k].toStdString()).filename().string());
    // No temporary file is left behind.
    QCOMPARE(folder.entries(), expected);
    // Only the written frames reach the project. One message names the path that failed and
    // contains no success line.
    QCOMPARE(splitter.added, names.mid(0, framesWritten));
    QCOMPARE(splitter.dialogs.messages().size(), 1);
    const QString message = splitter.dialogs.messages()[0];
    QVERIFY2(message.contains(failed), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("successfully")), qPrintable(message));
}

void SplitterTest::aReadOnlyFolderEndsSplitAll()
{
    // Root writes anywhere: then the check runs as nobody.
    if (const std::optional<int> status = rerunAsNobodyWhenRoot()) {
        QCOMPARE(*status, 0);
        return;
    }
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    fs::create_directory(folder / "locked");
    // The owner can list and enter the folder but not write in it, so creating the first frame's
    // file there fails.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    SplitterUnderTest splitter;
    splitter.load(Path(folder / "walk.gif"));
    splitter.choose(true, true, false);
    // The answer puts the stem walk in the locked folder, so the first file tried is
    // locked/walk_F1.gif.
    splitter.dialogs.answerSaveFile(Path(folder / "locked" / "walk.gif"));

    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    splitter.form.splitAll();
    QVERIFY(finished.wait(20000));

    // The dialog and the message, nothing after the failure.
    QVERIFY(splitter.dialogs.allAnswersUsed());
    // Two dialog calls in all: the save question and the failure message.
    QCOMPARE(splitter.dialogs.calls().size(), 2);
    QVERIFY(splitter.added.isEmpty());
    const QString message = splitter.dialogs.messages().value(0);
    QVERIFY2(message.contains(Path(folder / "locked" / "walk_F1.gif"))
            && !message.contains(QLatin1String("successfully")),
        qPrintable(message));
    QCOMPARE(entryNames(folder / "locked"), std::set<std::string> {});
}

void SplitterTest::theMainWindowGetsEverySplitFrame()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    WindowUnderTest window;
    // The splitter is created by the main window and found by its object name, FormTOOLS1.
    window.form->createSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    QVERIFY(splitter != nullptr);
    // The main window's splitter starts with auto add on, messages off and automatic naming off.
    // Turning automatic naming on lets Split All run with no dialog at all.
    QVERIFY(splitter->autoAddCheck->isChecked());
    QVERIFY(!splitter->showMessageCheck->isChecked());
    QVERIFY(!splitter->autoNamingCheck->isChecked());
    splitter->autoNamingCheck->setChecked(true);
    splitter->sourceEdit->setImagePath(source);
    // The project is unmodified before the split, so any change afterwards comes from the added
    // frames.
    QVERIFY(!window.isModified());
    QSignalSpy finished(splitter, &SplitterWindow::splitAllFinished);
    splitter->splitAll();
    QVERIFY(finished.wait(20000));

    // The main window's image list must end up holding the seven written names in frame order,
    // with the project marked modified and its title ending in " * ".
    const auto* list = window.form->findChild<QListWidget*>(QStringLiteral("ListBoxImageList"));
    QStringList listed;
    for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->text();
    QCOMPARE(listed, WalkNames(folder, QStringLiteral("walk"), 7));
    QVERIFY(window.isModified());
    QVERIFY(window.form->windowTitle().endsWith(QLatin1String(" * ")));
    QVERIFY(window.dialogs.calls().isEmpty());
}

void SplitterTest::theWindowIsModalAndKeepsItsState()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    WindowUnderTest window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.form->createSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    QVERIFY(splitter != nullptr && !splitter->isVisible());

    bool checked = false;
    // The lambda is posted before the command opens the splitter. checked is already true when
    // trigger returns, so the lambda runs inside the event loop that the opened window runs, and
    // reject ends that loop.
    QTimer::singleShot(0, splitter, [&] {
        QVERIFY(splitter->isVisible());
        QVERIFY(splitter->isModal());
        // Its dialogs come up in front of it, so it never stays on top of them.
        QVERIFY(!splitter->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(splitter->windowTitle(), QStringLiteral("Split Animated Gif"));
        QCOMPARE(splitter->size(), QSize(780, 520));
        // The splitter opens at 780 x 520, centred on the main window.
        QCOMPARE(splitter->geometry().center(), window.form->geometry().center());
        QVERIFY(splitter->framesDock->isVisible());
        QCOMPARE(splitter->framesDock->windowTitle(), QStringLiteral("Animated Gif Frames"));
        QVERIFY(splitter->sourceDock->isVisible());
        QCOMPARE(splitter->sourceDock->windowTitle(), QStringLiteral("Gif Selection"));
        QCOMPARE(splitter->focusWidget(), splitter->sourceEdit->editBox);
        // The tile and selection areas read like the main window's information panel.
        const QPalette info
            = window.form->findChild<QWidget*>(QStringLiteral("ScrollBoxInfo"))->palette();
        for (const QWidget* area : { splitter->framesScrollArea, splitter->sourceScrollArea }) {
            QCOMPARE(area->palette().color(QPalette::Window), info.color(QPalette::Window));
            QCOMPARE(area->palette().color(QPalette::WindowText), info.color(QPalette::WindowText));
        }
        // A source and a check box are set before the window closes, and the second opening must
        // show them again.
        splitter->sourceEdit->setImagePath(Path(folder / "walk.gif"));
        splitter->showMessageCheck->setChecked(true);
        checked = true;
        splitter->reject();
    });
    window.command("SplitAnimatedGif1")->trigger();
    QVERIFY(checked);

    // The second opening is closed as soon as its event loop starts. The path, the seven tiles,
    // the check box and the enabled button are all still there afterwards.
    QTimer::singleShot(0, splitter, &QDialog::reject);
    window.command("SplitAnimatedGif1")->trigger();
    QTRY_VERIFY(!splitter->isLoadingFrames());
    QCOMPARE(splitter->sourceEdit->imagePath(), Path(folder / "walk.gif"));
    QCOMPARE(splitter->frameTiles().size(), 7U);
    QVERIFY(splitter->showMessageCheck->isChecked());
    QVERIFY(splitter->splitAllButton->isEnabled());
}

void SplitterTest::itsDialogsBelongToIt()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.dialogs.answerOpenFiles({ source });
    QTest::mouseClick(splitter.form.sourceEdit->browseButton, Qt::LeftButton);
    QTRY_COMPARE(splitter.form.frameTiles().size(), 7U);
    splitter.choose(false, false, false);
    // The single-tile save is cancelled by an empty answer. Split All's names are answered with
    // the source, and the cancel question is answered yes.
    splitter.dialogs.answerSaveFile({});
    splitter.clickTile(0);
    splitter.dialogs.answerSaveFile(source);
    splitter.dialogs.answerConfirm(true);
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    splitter.form.splitAll();
    // The progress dialog is a window-modal child of the splitter and is showing while the run is
    // under way.
    QVERIFY(splitter.form.splitAllProgress()->isVisible());
    QCOMPARE(splitter.form.splitAllProgress()->parentWidget(), &splitter.form);
    QCOMPARE(splitter.form.splitAllProgress()->windowModality(), Qt::WindowModal);
    splitter.form.splitAllProgress()->requestCancel();
    QVERIFY(finished.wait(20000));

    using Kind = ScriptedDialogs::Kind;
    QList<Kind> kinds;
    // Every dialog call except the confirmation must name the splitter as its parent. The
    // confirmation's request is not checked.
    for (const auto& call : splitter.dialogs.calls()) {
        kinds << call.kind;
        if (call.kind != Kind::Confirm)
            QCOMPARE(call.request.parent, &splitter.form);
    }
    // Browse, the cancelled tile save, Split All's names, and the cancel question, in that order.
    QCOMPARE(
        kinds, (QList<Kind> { Kind::OpenFiles, Kind::SaveFile, Kind::SaveFile, Kind::Confirm }));
}

void SplitterTest::splitAllReadsTheSourceOnce()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    fixtures::writeGif(folder / "original.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, false, false);
    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    // Answering with the source's own path gives the stem walk, so the files are named exactly as
    // WalkNames builds them.
    splitter.dialogs.answerSaveFile(source);
    QString percentShown;
    // After the first frame is added, the hook records the progress text and puts a two-frame file
    // at the source's path. All seven files must still match the untouched copy, so Split All
    // keeps using the frames it read at the start.
    splitter.onAdded = [&] {
        if (splitter.added.size() != 1)
            return;
        percentShown = splitter.form.splitAllProgress()->percentLabel->text();
        // Another file of two frames takes the source's name once the first frame is written.
        fs::remove(folder / "walk.gif");
        fixtures::writeGif(folder / "walk.gif", fixtures::GifFixture::animation(100, 50, 2, 16));
    };
    splitter.splitAll();

    QVERIFY(splitter.dialogs.allAnswersUsed());
    // By the time the first frame has been added, the progress label already shows a percentage
    // other than 0.
    QVERIFY2(percentShown.endsWith(QLatin1String(" %")) && percentShown != QLatin1String("0 %"),
        qPrintable(percentShown));
    for (int k = 0; k < 7; ++k)
        ExpectSameFrame(names[k], Path(folder / "original.gif"), k);
    QCOMPARE(splitter.added, names);
    // With messages off, no summary is shown.
    QVERIFY(splitter.dialogs.messages().isEmpty());
}

void SplitterTest::cancelEndsSplitAllAndKeepsTheWrittenFiles()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, true, false);
    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    splitter.dialogs.answerSaveFile(source);
    splitter.dialogs.answerConfirm(true);
    // Cancel on the progress dialog, confirmed, once the second frame is written.
    splitter.onAdded = [&] {
        if (splitter.added.size() == 2)
            splitter.form.splitAllProgress()->requestCancel();
    };
    splitter.splitAll();

    QVERIFY(splitter.dialogs.allAnswersUsed());
    QCOMPARE(
        folder.entries(), (std::set<std::string> { "walk.gif", "walk_F1.gif", "walk_F2.gif" }));
    ExpectSameFrame(names[0], source, 0);
    ExpectSameFrame(names[1], source, 1);
    QCOMPARE(splitter.added, names.mid(0, 2));
    // The summary lists only the two written frames.
    QCOMPARE(splitter.dialogs.messages(),
        QStringList { names[0] + QStringLiteral(" successfully saved.\r\n") + names[1]
            + QStringLiteral(" successfully saved.\r\n") });
    // The calls run: the save question, then this confirmation, then the summary.
    QCOMPARE(
        splitter.dialogs.calls()[1].text, QStringLiteral("Are You Sure to Cancel the operation"));

    // The next Split All starts afresh.
    splitter.dialogs.clear();
    splitter.onAdded = nullptr;
    splitter.choose(false, false, true);
    splitter.splitAll();
    for (int k = 0; k < 7; ++k)
        ExpectSameFrame(names[k], source, k);
}

void SplitterTest::theCancelQuestionHoldsSplitAll()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(false, false, true);
    // The cancel question is answered no, so the run carries on to the end.
    splitter.dialogs.answerConfirm(false);
    std::set<std::string> whileAsked;
    // The hook waits 300 ms while the question is open and then lists the folder. Nothing but the
    // source may be there, which shows that writing waits for the answer.
    splitter.hooked.onConfirm = [&] {
        QTest::qWait(300);
        whileAsked = folder.entries();
    };
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    splitter.form.splitAll();
    // The cancel is requested immediately after splitAll returns, before any frame has been
    // written, as the listing taken during the question shows.
    splitter.form.splitAllProgress()->requestCancel();
    QVERIFY(finished.wait(20000));

    QCOMPARE(whileAsked, std::set<std::string> { "walk.gif" });
    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    for (int k = 0; k < 7; ++k)
        ExpectSameFrame(names[k], source, k);
}

void SplitterTest::splitAllWorksWithoutAMouse()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    QApplication::setActiveWindow(&splitter.form);
    QVERIFY(QTest::qWaitForWindowActive(&splitter.form));
    splitter.choose(false, false, false);

    // Alt+F moves the focus to the source box. Alt+N and Alt+A then tick automatic naming and auto
    // add, and Alt+S starts Split All.
    QTest::keyClick(&splitter.form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.sourceEdit->editBox->hasFocus());
    QTest::keyClicks(splitter.form.sourceEdit->editBox, source);
    QTRY_COMPARE(splitter.form.frameTiles().size(), 7U);
    // Enter in the source box only ends the typing: Split All waits for its own key.
    QTest::keyClick(splitter.form.sourceEdit->editBox, Qt::Key_Return);
    QVERIFY(!splitter.form.isSplittingAll());
    QVERIFY(splitter.dialogs.calls().isEmpty());
    QTest::keyClick(&splitter.form, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.autoNamingCheck->isChecked());
    QTest::keyClick(&splitter.form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.autoAddCheck->isChecked());
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    QTest::keyClick(&splitter.form, Qt::Key_S, Qt::AltModifier);
    QVERIFY(finished.wait(20000));

    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    QCOMPARE(splitter.added, names);
    // Checking the last frame shows that the run went all the way through.
    ExpectSameFrame(names[6], source, 6);
}

void SplitterTest::theSourceDialogOpensWherePicturesWereLastAdded()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    WindowUnderTest window;
    window.dialogs.answerOpenFiles({ Path(folder / "walk.gif") });
    // Adding pictures through the main window records walk.gif's folder as the last place pictures
    // were added from.
    window.command("AddImages1")->trigger();
    window.form->createSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    window.dialogs.clear();
    // An empty answer cancels the splitter's browse dialog, so the dialog's request is the only
    // thing recorded.
    window.dialogs.answerOpenFiles({});
    // Posted before the splitter opens, this runs inside the opened splitter's event loop: it
    // presses Browse and then closes the window.
    QTimer::singleShot(0, splitter, [&] {
        splitter->sourceEdit->browseButton->click();
        splitter->reject();
    });
    window.command("SplitAnimatedGif1")->trigger();

    QCOMPARE(window.dialogs.calls().size(), 1);
    // The splitter's open dialog starts in the absolute folder of the picture that was last added.
    QCOMPARE(window.dialogs.calls().at(0).request.directory,
        QFileInfo(Path(folder / "walk.gif")).absolutePath());
}

// QTEST_MAIN provides a main that creates the application and runs every private slot. The
// included .moc file is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SplitterTest)
#include "SplitterTest.moc"
