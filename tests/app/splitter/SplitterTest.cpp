#include "GifFixture.h"
#include "RunInChild.h"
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
#include <QThreadPool>
#include <QTimer>
#include <filesystem>
#include <grp.h>
#include <unistd.h>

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

QString Path(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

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
    const auto copy = imaging::GifImage::load(written.toStdString());
    QVERIFY2(copy.ok(), copy.ok() ? "" : copy.error().detail.c_str());
    const auto original = imaging::GifImage::load(source.toStdString());
    QVERIFY(original.ok());
    const imaging::GifScreen& screen = copy.value().screen;
    QCOMPARE(copy.value().frames.size(), 1U);
    QCOMPARE(screen.width, original.value().screen.width);
    QCOMPARE(screen.height, original.value().screen.height);
    QVERIFY(screen.globalColorMap == original.value().screen.globalColorMap);
    const imaging::GifFrame& got = copy.value().frames[0];
    const imaging::GifFrame& want = original.value().frames.at(static_cast<std::size_t>(index));
    QCOMPARE(QRect(got.left, got.top, got.width, got.height),
        QRect(want.left, want.top, want.width, want.height));
    QVERIFY(got.localColorMap == want.localColorMap);
    QVERIFY(got.transparentIndex() == want.transparentIndex());
    QVERIFY(got.raster == want.raster);
}

// The script's answers, with a hook that runs just before a save dialog or a question is
// answered: what the user does while that dialog is open.
class HookedDialogs final : public Dialogs
{
public:
    explicit HookedDialogs(ScriptedDialogs& answering)
        : script(answering)
    {
    }

    std::function<void(int saveDialogNumber)> onSaveFile;
    std::function<void()> onConfirm;

    void showMessage(const QString& text) override { script.showMessage(text); }
    bool confirm(const QString& text) override
    {
        if (onConfirm)
            onConfirm();
        return script.confirm(text);
    }
    SaveAnswer askYesNoCancel(const QString& text) override { return script.askYesNoCancel(text); }
    QStringList openFiles(const FileDialogRequest& request, bool multiple) override
    {
        return script.openFiles(request, multiple);
    }
    QString saveFile(const FileDialogRequest& request) override
    {
        ++saveDialogs;
        if (onSaveFile)
            onSaveFile(saveDialogs);
        return script.saveFile(request);
    }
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
    int saveDialogs = 0;
};

// A splitter of its own, answered by a script, that records what it adds to the project.
struct SplitterUnderTest {
    SplitterUnderTest()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    void load(const QString& path)
    {
        form.ImgPathEditANIMATED_GIF->SetImgPath(path);
        QTRY_VERIFY(!form.LoadingFrames());
    }
    void choose(bool autoAdd, bool showMessage, bool autoNaming)
    {
        form.CheckBoxAutoAdd->setChecked(autoAdd);
        form.CheckBoxShowMsg->setChecked(showMessage);
        form.CheckBoxAutoNaming->setChecked(autoNaming);
    }
    // Split All, and the wait for its end.
    void splitAll()
    {
        QSignalSpy finished(&form, &SplitterWindow::splitAllFinished);
        form.splitAll();
        QVERIFY(form.SplittingAll());
        QVERIFY(finished.wait(20000));
        QVERIFY(!form.SplittingAll());
        QVERIFY(!form.SplitAllProgress()->isVisible());
    }
    void clickTile(int index)
    {
        QTest::mouseClick(form.FramePanels().at(static_cast<std::size_t>(index)).TilePanel,
            Qt::LeftButton, {}, QPoint(3, 3));
    }

    ScriptedDialogs dialogs;
    HookedDialogs hooked { dialogs };
    QStringList added;
    SplitterWindow form { hooked, [this](const QString& path) { added << path; } };
};

} // namespace

class SplitterTest : public QObject
{
    Q_OBJECT
private slots:
    void tilesFollowTheLogicalScreen_data();
    void tilesFollowTheLogicalScreen();
    void typingAPathReloadsAtEveryChange();
    void unreadableSourcesAreReported_data();
    void unreadableSourcesAreReported();
    void savingOneTile_data();
    void savingOneTile();
    void splitAllWithAutomaticNames_data();
    void splitAllWithAutomaticNames();
    void splitAllThroughTheDialogSkipsACancelledFrame();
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

void SplitterTest::tilesFollowTheLogicalScreen_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QList<QPoint>>("places");

    QTest::newRow("7 frames of 100 x 50") << 100 << 50 << 7
                                          << QList<QPoint> { { 0, 0 }, { 145, 0 }, { 290, 0 },
                                                 { 435, 0 }, { 580, 0 }, { 0, 95 }, { 145, 95 } };
    QTest::newRow("a still picture") << 30 << 20 << 1 << QList<QPoint> { { 0, 0 } };
}

void SplitterTest::tilesFollowTheLogicalScreen()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frames);
    QFETCH(QList<QPoint>, places);
    TempFolder folder;
    auto fixture = fixtures::GifFixture::animation(width, height, frames, 16);
    if (frames > 1) {
        // A frame smaller than the screen shows at the tile picture's top left.
        fixture.frames[1] = fixtures::GifFixtureFrame::at(10, 5, 40, 20);
        fixture.frames[1].transparentIndex = 3;
    }
    fixtures::writeGif(folder / "walk.gif", fixture);
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    QVERIFY(!splitter.form.ButtonSplitAll->isEnabled());
    splitter.load(source);

    QVERIFY(splitter.form.ButtonSplitAll->isEnabled());
    const auto& tiles = splitter.form.FramePanels();
    QCOMPARE(tiles.size(), static_cast<std::size_t>(frames));
    const auto decoded = imaging::GifImage::load(source.toStdString());
    for (int k = 0; k < frames; ++k) {
        const FrameTile& tile = tiles[static_cast<std::size_t>(k)];
        QCOMPARE(tile.TilePanel->geometry(), QRect(places[k], QSize(width + 45, height + 45)));
        QCOMPARE(tile.TileImage->geometry(), QRect(22, 8, width, height));
        QCOMPARE(tile.TileLabel->pos(), QPoint(8, height + 11));
        QCOMPARE(tile.TileLabel->text(), QStringLiteral("Frame No : %1").arg(k + 1));
        QCOMPARE(tile.SourcePath, source);
        QCOMPARE(tile.TilePanel->Tag, k);
        QCOMPARE(tile.TileImage->Tag, k);
        // The frame's own picture at its own size, transparent where the frame is.
        const imaging::GifFrame& frame = decoded.value().frames[static_cast<std::size_t>(k)];
        const imaging::RgbaImage want
            = imaging::renderGifFrame(frame, decoded.value().screen.globalColorMap);
        const QImage shown = tile.TileImage->Picture().convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(shown.size(), QSize(want.width, want.height));
        for (int row = 0; row < shown.height(); ++row)
            QVERIFY(std::equal(shown.constScanLine(row), shown.constScanLine(row) + want.width * 4,
                want.pixels.begin() + row * want.width * 4));
    }
}

void SplitterTest::typingAPathReloadsAtEveryChange()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    SplitterUnderTest splitter;
    QLineEdit* box = splitter.form.ImgPathEditANIMATED_GIF->EditBox;
    const QString source = Path(folder / "walk.gif");

    QTest::keyClicks(box, source.chopped(1));
    QVERIFY(splitter.form.FramePanels().empty());
    QVERIFY(!splitter.form.ButtonSplitAll->isEnabled());
    QTest::keyClicks(box, source.right(1));
    QTRY_COMPARE(splitter.form.FramePanels().size(), 7U);
    QVERIFY(splitter.form.ButtonSplitAll->isEnabled());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(splitter.form.FramePanels().empty());
    QVERIFY(!splitter.form.ButtonSplitAll->isEnabled());
    // Frames of the abandoned load never turn up later.
    QTest::qWait(50);
    QVERIFY(!splitter.form.LoadingFrames());
    QVERIFY(splitter.form.FramePanels().empty());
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

    QVERIFY(splitter.form.FramePanels().empty());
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
    const bool automatic = dialogAnswer == QLatin1String("-");
    splitter.choose(true, true, automatic);
    if (!automatic)
        splitter.dialogs.answerSaveFile(
            dialogAnswer.isEmpty() ? QString() : Path(folder / dialogAnswer.toStdString()));

    const FrameTile& tile = splitter.form.FramePanels().at(static_cast<std::size_t>(index));
    // A single click on the picture or the caption does nothing.
    QTest::mouseClick(tile.TileImage, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(tile.TileLabel, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(splitter.dialogs.calls().isEmpty());
    // Other keys do nothing either.
    QTest::keyClick(tile.TilePanel, Qt::Key_A);
    QVERIFY(splitter.dialogs.calls().isEmpty());
    if (gesture == QLatin1String("double click"))
        QTest::mouseDClick(tile.TileImage, Qt::LeftButton, {}, QPoint(2, 2));
    else if (gesture == QLatin1String("click"))
        splitter.clickTile(index);
    else {
        QVERIFY(tile.TilePanel->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(
            tile.TilePanel, gesture == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
    }

    QVERIFY(splitter.dialogs.allAnswersUsed());
    if (!automatic) {
        const auto& asked = splitter.dialogs.calls().at(0);
        QCOMPARE(asked.kind, ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(asked.request.fileName,
            QString(source.chopped(4) + QStringLiteral("_F%1").arg(index + 1)));
        QCOMPARE(asked.request.defaultSuffix, QStringLiteral("gif"));
        QCOMPARE(asked.request.filters, QStringList { "GIF Image (*.gif)" });
        QVERIFY(asked.request.confirmOverwrite);
    }
    if (written.isEmpty()) {
        QCOMPARE(folder.entries(), (std::set<std::string> { sourceName.toStdString() }));
        QVERIFY(splitter.added.isEmpty());
        return;
    }
    const QString target = Path(folder / written.toStdString());
    ExpectSameFrame(target, source, index);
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
    QTest::mouseClick(splitter.form.ButtonSplitAll, Qt::LeftButton);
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

void SplitterTest::splitAllThroughTheDialogSkipsACancelledFrame()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, true, false);
    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    for (int k = 0; k < 7; ++k)
        splitter.dialogs.answerSaveFile(k == 1 ? QString() : names[k]);
    splitter.splitAll();

    QVERIFY(splitter.dialogs.allAnswersUsed());
    QStringList asked;
    for (const auto& call : splitter.dialogs.calls())
        if (call.kind == ScriptedDialogs::Kind::SaveFile)
            asked << call.request.fileName;
    QCOMPARE(asked, names);
    QVERIFY(!fs::exists(folder / "walk_F2.gif"));
    QStringList saved = names;
    saved.removeAt(1);
    QString summary;
    for (const QString& name : saved) {
        ExpectSameFrame(name, source, static_cast<int>(names.indexOf(name)));
        summary += name + QStringLiteral(" successfully saved.\r\n");
    }
    QCOMPARE(splitter.added, saved);
    QCOMPARE(splitter.dialogs.messages(), QStringList { summary });
}

void SplitterTest::aFrameGoneFromTheSourceWritesNothing()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.load(source);
    fixtures::writeGif(folder / "walk.gif", fixtures::GifFixture::animation(100, 50, 2, 16));
    splitter.choose(true, true, true);
    splitter.clickTile(4);

    // The source has no fifth frame any more: no file, while the later steps still run.
    QCOMPARE(folder.entries(), (std::set<std::string> { "walk.gif" }));
    const QString target = Path(folder / "walk_F5.gif");
    QCOMPARE(splitter.added, QStringList { target });
    QCOMPARE(splitter.dialogs.messages(),
        QStringList { QStringLiteral("Image saved in %1 successfully").arg(target) });
    // A frame that is still there is written from the file as it is now.
    splitter.clickTile(1);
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

    for (int k = 0; k < framesWritten; ++k)
        expected.insert(fs::path(names[k].toStdString()).filename().string());
    // No temporary file is left behind.
    QCOMPARE(folder.entries(), expected);
    QCOMPARE(splitter.added, names.mid(0, framesWritten));
    QCOMPARE(splitter.dialogs.messages().size(), 1);
    const QString message = splitter.dialogs.messages()[0];
    QVERIFY2(message.contains(failed), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("successfully")), qPrintable(message));
}

void SplitterTest::aReadOnlyFolderEndsSplitAll()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    fs::create_directory(folder / "out");
    fs::create_directory(folder / "locked");
    // "locked" is read-only; root writes anywhere, so the split runs as nobody then, who may
    // read the source and write to "out" only.
    fs::permissions(
        folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder / "out", fs::perms::all);
    fs::permissions(folder / "locked",
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
            | fs::perms::others_exec);
    SplitterUnderTest splitter;
    splitter.load(source);
    splitter.choose(true, true, false);
    const QString locked = Path(folder / "locked" / "walk_F3.gif");
    const QStringList targets
        = { Path(folder / "out" / "walk_F1.gif"), Path(folder / "out" / "walk_F2.gif"), locked };
    for (const QString& target : targets)
        splitter.dialogs.answerSaveFile(target);

    // Threads do not survive the fork: the child must not count on idle ones of Qt's pool.
    QThreadPool::globalInstance()->waitForDone();
    const int status = runInChild([&] {
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
        splitter.form.splitAll();
        if (!finished.wait(20000))
            return 11;
        if (!splitter.dialogs.allAnswersUsed() || splitter.dialogs.calls().size() != 4)
            return 12; // three dialogs and the message, nothing after the failure
        if (splitter.added != targets.mid(0, 2))
            return 13;
        const QString message = splitter.dialogs.messages().value(0);
        return message.contains(locked) && !message.contains(QLatin1String("successfully")) ? 0
                                                                                            : 14;
    });

    QCOMPARE(status, 0);
    QCOMPARE(entryNames(folder / "locked"), std::set<std::string> {});
    QCOMPARE(entryNames(folder / "out"), (std::set<std::string> { "walk_F1.gif", "walk_F2.gif" }));
    ExpectSameFrame(targets[0], source, 0);
    ExpectSameFrame(targets[1], source, 1);
}

void SplitterTest::theMainWindowGetsEverySplitFrame()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    WindowUnderTest window;
    window.form->CreateSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    QVERIFY(splitter != nullptr);
    QVERIFY(splitter->CheckBoxAutoAdd->isChecked());
    QVERIFY(!splitter->CheckBoxShowMsg->isChecked());
    QVERIFY(!splitter->CheckBoxAutoNaming->isChecked());
    splitter->CheckBoxAutoNaming->setChecked(true);
    splitter->ImgPathEditANIMATED_GIF->SetImgPath(source);
    QVERIFY(!window.form->IsProjectModified());
    QSignalSpy finished(splitter, &SplitterWindow::splitAllFinished);
    splitter->splitAll();
    QVERIFY(finished.wait(20000));

    const auto* list = window.form->findChild<QListWidget*>(QStringLiteral("ListBoxImageList"));
    QStringList listed;
    for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->text();
    QCOMPARE(listed, WalkNames(folder, QStringLiteral("walk"), 7));
    QVERIFY(window.form->IsProjectModified());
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
    window.form->CreateSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    QVERIFY(splitter != nullptr && !splitter->isVisible());

    bool checked = false;
    QTimer::singleShot(0, splitter, [&] {
        QVERIFY(splitter->isVisible());
        QVERIFY(splitter->isModal());
        // Its dialogs come up in front of it, so it never stays on top of them.
        QVERIFY(!splitter->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(splitter->windowTitle(), QStringLiteral("Split Animated Gif"));
        QCOMPARE(splitter->size(), QSize(780, 520));
        QCOMPARE(splitter->geometry().center(), window.form->geometry().center());
        QVERIFY(splitter->PanelIMAGE_FRAMES->isVisible());
        QCOMPARE(splitter->PanelIMAGE_FRAMES->windowTitle(), QStringLiteral("Animated Gif Frames"));
        QVERIFY(splitter->PanelSELECT_IMAGE->isVisible());
        QCOMPARE(splitter->PanelSELECT_IMAGE->windowTitle(), QStringLiteral("Gif Selection"));
        QCOMPARE(splitter->focusWidget(), splitter->ImgPathEditANIMATED_GIF->EditBox);
        // The tile and selection areas read like the main window's information panel.
        const QPalette info
            = window.form->findChild<QWidget*>(QStringLiteral("ScrollBoxInfo"))->palette();
        for (const QWidget* area : { splitter->ScrollBox, splitter->ScrollBoxOPT }) {
            QCOMPARE(area->palette().color(QPalette::Window), info.color(QPalette::Window));
            QCOMPARE(area->palette().color(QPalette::WindowText), info.color(QPalette::WindowText));
        }
        splitter->ImgPathEditANIMATED_GIF->SetImgPath(Path(folder / "walk.gif"));
        splitter->CheckBoxShowMsg->setChecked(true);
        checked = true;
        splitter->reject();
    });
    window.form->SplitAnimatedGif1Click();
    QVERIFY(checked);

    QTimer::singleShot(0, splitter, &QDialog::reject);
    window.form->SplitAnimatedGif1Click();
    QTRY_VERIFY(!splitter->LoadingFrames());
    QCOMPARE(splitter->ImgPathEditANIMATED_GIF->ImgPath(), Path(folder / "walk.gif"));
    QCOMPARE(splitter->FramePanels().size(), 7U);
    QVERIFY(splitter->CheckBoxShowMsg->isChecked());
    QVERIFY(splitter->ButtonSplitAll->isEnabled());
}

void SplitterTest::itsDialogsBelongToIt()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    const QString source = Path(folder / "walk.gif");
    SplitterUnderTest splitter;
    splitter.dialogs.answerOpenFiles({ source });
    QTest::mouseClick(splitter.form.ImgPathEditANIMATED_GIF->BrowseButton, Qt::LeftButton);
    QTRY_COMPARE(splitter.form.FramePanels().size(), 7U);
    splitter.choose(false, false, false);
    splitter.dialogs.answerSaveFile({});
    splitter.clickTile(0);
    splitter.dialogs.answerSaveFile({});
    splitter.dialogs.answerConfirm(true);
    splitter.dialogs.answerSaveFile({});
    splitter.hooked.onSaveFile = [&](int number) {
        if (number == 1)
            return;
        QVERIFY(splitter.form.SplitAllProgress()->isVisible());
        QCOMPARE(splitter.form.SplitAllProgress()->parentWidget(), &splitter.form);
        QCOMPARE(splitter.form.SplitAllProgress()->windowModality(), Qt::WindowModal);
        if (number == 3)
            splitter.form.SplitAllProgress()->requestCancel();
    };
    splitter.splitAll();

    using Kind = ScriptedDialogs::Kind;
    QList<Kind> kinds;
    for (const auto& call : splitter.dialogs.calls()) {
        kinds << call.kind;
        if (call.kind != Kind::Confirm)
            QCOMPARE(call.request.parent, &splitter.form);
    }
    QCOMPARE(kinds,
        (QList<Kind> {
            Kind::OpenFiles, Kind::SaveFile, Kind::SaveFile, Kind::Confirm, Kind::SaveFile }));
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
    for (const QString& name : names)
        splitter.dialogs.answerSaveFile(name);
    QString percentShown;
    splitter.hooked.onSaveFile = [&](int number) {
        if (number != 1)
            return;
        percentShown = splitter.form.SplitAllProgress()->LabelPercent->text();
        // Another file of two frames takes the source's name while the first name is asked.
        fs::remove(folder / "walk.gif");
        fixtures::writeGif(folder / "walk.gif", fixtures::GifFixture::animation(100, 50, 2, 16));
    };
    splitter.splitAll();

    QVERIFY(splitter.dialogs.allAnswersUsed());
    QVERIFY2(percentShown.endsWith(QLatin1String(" %")) && percentShown != QLatin1String("0 %"),
        qPrintable(percentShown));
    for (int k = 0; k < 7; ++k)
        ExpectSameFrame(names[k], Path(folder / "original.gif"), k);
    QCOMPARE(splitter.added, names);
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
    splitter.dialogs.answerSaveFile(names[0]);
    splitter.dialogs.answerSaveFile(names[1]);
    splitter.dialogs.answerConfirm(true);
    splitter.dialogs.answerSaveFile(names[2]);
    // Cancel on the progress dialog, confirmed, while the third name is asked.
    splitter.hooked.onSaveFile = [&](int number) {
        if (number == 3)
            splitter.form.SplitAllProgress()->requestCancel();
    };
    splitter.splitAll();

    QVERIFY(splitter.dialogs.allAnswersUsed());
    QCOMPARE(
        folder.entries(), (std::set<std::string> { "walk.gif", "walk_F1.gif", "walk_F2.gif" }));
    ExpectSameFrame(names[0], source, 0);
    ExpectSameFrame(names[1], source, 1);
    QCOMPARE(splitter.added, names.mid(0, 2));
    QCOMPARE(splitter.dialogs.messages(),
        QStringList { names[0] + QStringLiteral(" successfully saved.\r\n") + names[1]
            + QStringLiteral(" successfully saved.\r\n") });
    QCOMPARE(
        splitter.dialogs.calls()[2].text, QStringLiteral("Are You Sure to Cancel the operation"));

    // The next Split All starts afresh.
    splitter.dialogs.clear();
    splitter.hooked.onSaveFile = nullptr;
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
    splitter.dialogs.answerConfirm(false);
    std::set<std::string> whileAsked;
    splitter.hooked.onConfirm = [&] {
        QTest::qWait(300);
        whileAsked = folder.entries();
    };
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    splitter.form.splitAll();
    splitter.form.SplitAllProgress()->requestCancel();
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

    QTest::keyClick(&splitter.form, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.ImgPathEditANIMATED_GIF->EditBox->hasFocus());
    QTest::keyClicks(splitter.form.ImgPathEditANIMATED_GIF->EditBox, source);
    QTRY_COMPARE(splitter.form.FramePanels().size(), 7U);
    // Enter in the source box only ends the typing: Split All waits for its own key.
    QTest::keyClick(splitter.form.ImgPathEditANIMATED_GIF->EditBox, Qt::Key_Return);
    QVERIFY(!splitter.form.SplittingAll());
    QVERIFY(splitter.dialogs.calls().isEmpty());
    QTest::keyClick(&splitter.form, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.CheckBoxAutoNaming->isChecked());
    QTest::keyClick(&splitter.form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(splitter.form.CheckBoxAutoAdd->isChecked());
    QSignalSpy finished(&splitter.form, &SplitterWindow::splitAllFinished);
    QTest::keyClick(&splitter.form, Qt::Key_S, Qt::AltModifier);
    QVERIFY(finished.wait(20000));

    const QStringList names = WalkNames(folder, QStringLiteral("walk"), 7);
    QCOMPARE(splitter.added, names);
    ExpectSameFrame(names[6], source, 6);
}

void SplitterTest::theSourceDialogOpensWherePicturesWereLastAdded()
{
    TempFolder folder;
    fixtures::writeGif(folder / "walk.gif", Walk());
    WindowUnderTest window;
    window.dialogs.answerOpenFiles({ Path(folder / "walk.gif") });
    window.form->AddImages1Click();
    window.form->CreateSplitterWindow();
    auto* splitter = window.form->findChild<SplitterWindow*>(QStringLiteral("FormTOOLS1"));
    window.dialogs.clear();
    window.dialogs.answerOpenFiles({});
    QTimer::singleShot(0, splitter, [&] {
        splitter->ImgPathEditANIMATED_GIF->BrowseButton->click();
        splitter->reject();
    });
    window.form->SplitAnimatedGif1Click();

    QCOMPARE(window.dialogs.calls().size(), 1);
    QCOMPARE(window.dialogs.calls().at(0).request.directory,
        QFileInfo(Path(folder / "walk.gif")).absolutePath());
}

QTEST_MAIN(SplitterTest)
#include "SplitterTest.moc"
