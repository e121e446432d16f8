/*
 * Tests the main window's image list one behaviour at a time: removing and duplicating, reordering
 * by drag, dropping files, the right-click popup, the preview of the focused entry, shrinking
 * pictures, list keys and the selection commands. QTest calls init before each test function,
 * which gives the function a fresh temporary folder. The tests write small GIF, JPEG, PNG or WebP
 * files into that folder with the fixture helpers. They then drive a WindowUnderTest through its
 * commands, sent events and scripted dialog answers. Most tables name entries by index, and
 * entryNames turns those indices back into the e<i>.gif paths that fillList wrote, so expected
 * orders compare as file paths.
 */
#include "FixturePattern.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "PictureFixtureFiles.h"
#include "WindowTestSupport.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/PictureFile.h"

#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <cstdlib>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;

namespace
{

// Copies the list's selected rows into a QList<int>, so they compare directly with the tables'
// QList<int> columns.
QList<int> selectedRows(const ImageListBox& list)
{
    QList<int> rows;
    for (const int row : list.selectedRows())
        rows << row;
    return rows;
}

// Viewport coordinates, as the mouse helpers and the drag events expect.
QPoint centreOfRow(const ImageListBox& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// Returns a point 10 pixels below the bottom edge of the last row, in viewport coordinates. It
// needs at least one entry, since count() - 1 is -1 on an empty list, and it needs free space
// below the last row.
QPoint belowTheLastEntry(const ImageListBox& list)
{
    const QRect last = list.visualItemRect(list.item(list.count() - 1));
    return QPoint(last.center().x(), last.bottom() + 10);
}

// Size and colour shared by every one-colour still fixture. Pixel (11, 7) is the bottom-right
// corner of a 12 x 8 picture.
const QSize kStillSize(12, 8);
const QColor kStillColour(200, 40, 90);

} // namespace

class ImageListTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void removeAndDuplicate_data();
    void removeAndDuplicate();
    void dragReordersOneEntry_data();
    void dragReordersOneEntry();
    void dropTakesOnlyPictureFiles();
    void rightPress_data();
    void rightPress();
    void previewFollowsTheFocusedEntry_data();
    void previewFollowsTheFocusedEntry();
    void aPictureLargerThanThePreviewShowsWhole_data();
    void aPictureLargerThanThePreviewShowsWhole();
    void anAnimatedGifAnimatesInThePreview();
    void aPictureIsShrunkToTheShownSize_data();
    void aPictureIsShrunkToTheShownSize();
    void keysOfTheList();
    void addAppendsTheChosenFilesAndShowsTheImages();
    void selectAllAndInvertLeaveFocusPreviewAndProject();
    void commandsFollowEverySelection_data();
    void commandsFollowEverySelection();

private:
    // Every fixture and expected path lies in the current test's folder, so paths compare equal
    // only within one test function.
    QString path(const QString& name) const { return folder->filePath(name); }
    // A window showing `count` small GIF entries e0.gif, e1.gif...
    void fillList(WindowUnderTest& window, int count);
    QStringList entryNames(const QList<int>& indices) const;

    // Held through unique_ptr so that init can replace it; the previous folder and its files are
    // deleted at that moment.
    std::unique_ptr<QTemporaryDir> folder;
};

void ImageListTest::init()
{
    // A folder that cannot be created fails the test function here, before any fixture is written.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

// Each entry's GIF file is written before the entry is added, so entry i is e<i>.gif. The window
// is shown only after all entries are added, and the wait makes row rectangles valid for the mouse
// positions used later.
void ImageListTest::fillList(WindowUnderTest& window, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString name = path(QStringLiteral("e%1.gif").arg(i));
        brindlecast::fixtures::writeGif(name.toStdString(), GifFixture::animation(4, 4, 1, 4));
        window.addImageEntry(name);
    }
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
}

// Maps indices back to paths in the given order, duplicates kept: {0, 1, 1} gives e0, e1, e1.
QStringList ImageListTest::entryNames(const QList<int>& indices) const
{
    QStringList names;
    for (const int i : indices)
        names << path(QStringLiteral("e%1.gif").arg(i));
    return names;
}

// Each row gives the entry count, the selected rows, the focused row, the command and the answer
// to the confirmation. It then gives the expected entries (as original indices), the expected
// selection, the expected focus and the expected messages.
void ImageListTest::removeAndDuplicate_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QList<int>>("entriesAfter");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("focusAfter");
    QTest::addColumn<QStringList>("messages");

    // Removing entry 2 of 5 leaves e0, e1, e3, e4. Row 2 now holds e3, and both selection and
    // focus move to it.
    QTest::newRow("remove entry 2 of 5: the next one takes its place")
        << 5 << QList<int> { 2 } << 2 << "RemoveImages1" << true << QList<int> { 0, 1, 3, 4 }
        << QList<int> { 2 } << 2 << QStringList {};
    // With the last entry gone there is no next one, so the new last row, 3, is selected.
    QTest::newRow("remove entry 4 of 5: the last one is selected")
        << 5 << QList<int> { 4 } << 4 << "RemoveImages1" << true << QList<int> { 0, 1, 2, 3 }
        << QList<int> { 3 } << 3 << QStringList {};
    QTest::newRow("remove the only entry")
        << 1 << QList<int> { 0 } << 0 << "RemoveImages1" << true << QList<int> {} << QList<int> {}
        << -1 << QStringList {};
    // After 1 and 3 are removed, the rows are e0, e2, e4; focus and selection end on row 2, which
    // holds e4.
    QTest::newRow("remove 1 and 3 focused on 4: the focus before the last deletion is 3")
        << 5 << QList<int> { 1, 3 } << 4 << "RemoveImages1" << true << QList<int> { 0, 2, 4 }
        << QList<int> { 2 } << 2 << QStringList {};
    QTest::newRow("remove 0, 1 and 2 focused on 1")
        << 5 << QList<int> { 0, 1, 2 } << 1 << "RemoveImages1" << true << QList<int> { 3, 4 }
        << QList<int> { 0 } << 0 << QStringList {};
    // With nothing selected there is nothing to remove: no confirmation is queued, and the list
    // and focus stay as they were.
    QTest::newRow("remove with the focused entry unselected and nothing selected")
        << 5 << QList<int> {} << 1 << "RemoveImages1" << true << QList<int> { 0, 1, 2, 3, 4 }
        << QList<int> {} << 1 << QStringList {};
    QTest::newRow("remove answered Cancel")
        << 5 << QList<int> { 2 } << 2 << "RemoveImages1" << false << QList<int> { 0, 1, 2, 3, 4 }
        << QList<int> { 2 } << 2 << QStringList {};
    QTest::newRow("remove from the toolbar")
        << 3 << QList<int> { 0 } << 0 << "ToolButtonRemoveImages" << true << QList<int> { 1, 2 }
        << QList<int> { 0 } << 0 << QStringList {};
    // Duplicate appends copies of the selected entries at the end, in list order, and leaves
    // selection and focus on the originals.
    QTest::newRow("duplicate 1 and 3 of 4 appends their copies in order")
        << 4 << QList<int> { 1, 3 } << 1 << "DuplicateImage1" << true
        << QList<int> { 0, 1, 2, 3, 1, 3 } << QList<int> { 1, 3 } << 1 << QStringList {};
}

void ImageListTest::removeAndDuplicate()
{
    QFETCH(int, entries);
    QFETCH(QList<int>, selected);
    QFETCH(int, focus);
    QFETCH(QString, command);
    QFETCH(bool, confirmed);
    QFETCH(QList<int>, entriesAfter);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, focusAfter);
    QFETCH(QStringList, messages);

    WindowUnderTest window;
    fillList(window, entries);
    // The project has no changes to begin with, so the caption mark shows the notification.
    window.saveProject();
    ImageListBox& list = *window.imageList();
    // NoUpdate moves the focus without selecting, so the selection is exactly the table's list
    // even when the focused row is not in it.
    list.setCurrentRow(focus, QItemSelectionModel::NoUpdate);
    list.clearSelection();
    for (const int row : selected)
        list.item(row)->setSelected(true);
    // Viewing the focused entry first puts its picture in the preview, so the final check shows
    // whether the command keeps it or clears it.
    window.command("ViewImage1")->trigger();
    // Asked only when there is a selection to remove.
    if ((command.startsWith(QLatin1String("Remove")) || command.startsWith(QLatin1String("Tool")))
        && !selected.isEmpty())
        window.dialogs.answerConfirm(confirmed);

    window.command(qPrintable(command))->trigger();
    // Lets any picture loading started by the command finish before the preview state is compared.
    window.waitForPictures();

    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(window.imageEntries(), entryNames(entriesAfter));
    QCOMPARE(selectedRows(list), selectedAfter);
    QCOMPARE(list.currentRow(), focusAfter);
    QCOMPARE(window.dialogs.messages(), messages);
    // Every change of the list reaches the project and marks it, the duplicates included.
    const bool changed = entriesAfter.size() != entries;
    QCOMPARE(window.project().images.size(), std::size_t(entriesAfter.size()));
    QCOMPARE(window.form->windowTitle().endsWith(" * "), changed);
    // The preview shows the focused entry, or nothing.
    QCOMPARE(window.preview()->isBlank(), focusAfter < 0);
}

void ImageListTest::dragReordersOneEntry_data()
{
    // The dragged entry's row before the drag.
    QTest::addColumn<int>("source");
    // The last entry the pointer passed over; -1 below the last entry.
    QTest::addColumn<int>("lastOver");
    // "entry N", "below" or "outside".
    QTest::addColumn<QString>("release");
    QTest::addColumn<QList<int>>("order");

    // A downward drag lands after the target and an upward drag before it, so the dragged entry
    // takes the target's row. For example, 0 onto 2 gives 1, 2, 0, 3, and 3 onto 1 gives 0, 3, 1,
    // 2.
    QTest::newRow("0 onto 2 lands after it") << 0 << 2 << "entry 2" << QList<int> { 1, 2, 0, 3 };
    QTest::newRow("3 onto 1 lands before it") << 3 << 1 << "entry 1" << QList<int> { 0, 3, 1, 2 };
    QTest::newRow("released on itself") << 1 << 1 << "entry 1" << QList<int> { 0, 1, 2, 3 };
    // Released below the entries or outside the list, the order stays as it was.
    QTest::newRow("released below the last entry")
        << 1 << -1 << "below" << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("released outside the list") << 1 << 2 << "outside" << QList<int> { 0, 1, 2, 3 };
}

void ImageListTest::dragReordersOneEntry()
{
    QFETCH(int, source);
    QFETCH(int, lastOver);
    QFETCH(QString, release);
    QFETCH(QList<int>, order);

    WindowUnderTest window;
    fillList(window, 4);
    ImageListBox& list = *window.imageList();
    // Two entries selected: still only the dragged one moves.
    list.setCurrentRow(source, QItemSelectionModel::ClearAndSelect);
    // The row after the source is selected too, wrapping from 3 to 0; that row must not move along
    // with the dragged one.
    list.item((source + 1) % 4)->setSelected(true);
    QSignalSpy moved(&list, &ImageListBox::entryMoved);

    // What the list does when a drag starts, then the events the drag brings.
    list.dragStart();
    QCOMPARE(list.dragSourceIndex, source);
    QMimeData carried;
    // The drag carries data under the list's entry format. The enter and move events must both be
    // accepted for a drop to reach the list.
    carried.setData(QStringLiteral("application/x-brindlecast-image-entry"), "x");
    const QPoint over = lastOver < 0 ? belowTheLastEntry(list) : centreOfRow(list, lastOver);
    QDragEnterEvent enter(
        centreOfRow(list, source), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(over, Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    QVERIFY(move.isAccepted());
    // Moving over a row makes that row current; over the space below the entries, the current row
    // becomes -1.
    QCOMPARE(list.currentRow(), lastOver);
    if (release == QLatin1String("outside")) {
        // A release outside the list sends no drop event; only dragEnd is called, with no target.
        list.dragEnd(std::nullopt);
    } else {
        const QPoint at = release == QLatin1String("below")
            ? belowTheLastEntry(list)
            : centreOfRow(list, release.back().digitValue());
        QDropEvent drop(at, Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &drop);
    }

    QCOMPARE(window.imageEntries(), entryNames(order));
    const bool reordered = order != QList<int> { 0, 1, 2, 3 };
    // entryMoved fires once for a real move and not at all when the order is unchanged.
    QCOMPARE(moved.count(), reordered ? 1 : 0);
    // The project's first image must follow the new order, so a move reaches the project as well
    // as the list.
    QCOMPARE(window.project().images.front(), entryNames(order).front().toStdString());
    QVERIFY(window.dialogs.messages().isEmpty());
}

void ImageListTest::dropTakesOnlyPictureFiles()
{
    WindowUnderTest window;
    window.form->show();
    ImageListBox& list = *window.imageList();
    // These two are real directories, one named like a GIF. The filter must refuse a path that is
    // a directory, even when its extension is accepted.
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("pictures.gif")));
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("holiday")));
    const QStringList dropped { path("photo.jpeg"), path("A.Gif"), path("holiday"),
        path("pictures.gif"), path("b.JPG"), path("notes.txt"), path("c.jfif"), path("d.png"),
        path("e.APNG"), path("f.WebP"), path("g.webp.txt") };

    // The names are matched by their last extension, in any case, against gif, jpg, jpeg, jfif,
    // png, apng and webp. For example, g.webp.txt ends in .txt and is refused.
    dropFiles(list, dropped);

    // Names are taken as they are: the files need not exist yet.
    QCOMPARE(window.imageEntries(),
        (QStringList { path("photo.jpeg"), path("A.Gif"), path("b.JPG"), path("c.jfif"),
            path("d.png"), path("e.APNG"), path("f.WebP") }));
    const QString refused
        = QStringLiteral("You can add only gif, jpg, png or webp formatted images!\r\nFile : ");
    // One message per refused path, in drop order, each made of the same text followed by the
    // path.
    QCOMPARE(window.dialogs.messages(),
        (QStringList { refused + path("holiday"), refused + path("pictures.gif"),
            refused + path("notes.txt"), refused + path("g.webp.txt") }));
    QCOMPARE(window.project().images.size(), std::size_t(7));
    // A drop adds entries without focusing any of them.
    QCOMPARE(list.currentRow(), -1);
}

void ImageListTest::rightPress_data()
{
    // "press" (a right press), "Menu key", "Shift+F10", or "press, Menu key" (the popup of a
    // right press closed, then opened from the keyboard).
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("selectedBefore");
    QTest::addColumn<int>("pressed"); // -1: below the last entry
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<bool>("popupEditsEnabled");

    // Three of the five entries are selected. A press inside this group keeps it, and a press
    // outside it replaces it.
    const QList<int> group { 0, 2, 3 };
    QTest::newRow("an unselected entry becomes the only selected one")
        << "press" << 5 << group << 1 << QList<int> { 1 } << true;
    QTest::newRow("one of the selected entries keeps the group")
        << "press" << 5 << group << 2 << group << true;
    // A press below the entries leaves the selection alone, yet the popup's Remove and Duplicate
    // stay disabled.
    QTest::newRow("below the last entry") << "press" << 5 << group << -1 << group << false;
    QTest::newRow("Menu key, entries selected") << "Menu key" << 5 << group << -1 << group << true;
    QTest::newRow("Menu key, nothing selected")
        << "Menu key" << 5 << QList<int> {} << -1 << QList<int> {} << false;
    QTest::newRow("Shift+F10 on an empty list")
        << "Shift+F10" << 0 << QList<int> {} << -1 << QList<int> {} << false;
    // Opening the popup with the Menu key after that press enables them again, because the group
    // is still selected.
    QTest::newRow("below the last entry, then the Menu key")
        << "press, Menu key" << 5 << group << -1 << group << true;
}

void ImageListTest::rightPress()
{
    QFETCH(QString, opening);
    QFETCH(int, entries);
    QFETCH(QList<int>, selectedBefore);
    QFETCH(int, pressed);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(bool, popupEditsEnabled);

    WindowUnderTest window;
    fillList(window, entries);
    ImageListBox& list = *window.imageList();
    for (const int row : selectedBefore)
        list.item(row)->setSelected(true);
    auto* popup = window.form->findChild<QMenu*>(QStringLiteral("PopupMenuImageList"));

    // Both "press" and "press, Menu key" begin with the mouse press.
    if (opening.startsWith(QLatin1String("press"))) {
        const QPoint at = pressed < 0 ? belowTheLastEntry(list) : centreOfRow(list, pressed);
        // Through the window, as the desktop delivers it, so that the press opens the popup.
        QTest::mousePress(window.form->windowHandle(), Qt::RightButton, {},
            list.viewport()->mapTo(window.form.get(), at));
        QTRY_VERIFY(popup->isVisible());
    }
    if (opening.endsWith(QLatin1String("Menu key"))) {
        // The popup is hidden before the key is sent, so the visibility check afterwards proves
        // the key opened it again.
        popup->hide();
        window.openContextMenuByKey(&list, Qt::Key_Menu);
        QTRY_VERIFY(popup->isVisible());
    } else if (opening == QLatin1String("Shift+F10")) {
        window.openContextMenuByKey(&list, Qt::Key_F10);
        QTRY_VERIFY(popup->isVisible());
    }

    QCOMPARE(selectedRows(list), selectedAfter);
    QCOMPARE(window.command("RemoveImagePopup")->isEnabled(), popupEditsEnabled);
    QCOMPARE(window.command("DuplicateImagePopup")->isEnabled(), popupEditsEnabled);
    if (pressed >= 0)
        QCOMPARE(list.currentRow(), pressed);
    // Whatever way the popup was opened, View Image is its default action.
    QCOMPARE(popup->defaultAction(), window.command("ViewImage1"));
    popup->hide();

    // The popup's Remove acts on what the press left selected.
    if (popupEditsEnabled) {
        // The popup's Remove takes away as many entries as the press left selected: three of five
        // for the group, or one for a press on an unselected entry.
        window.dialogs.answerConfirm(true);
        window.command("RemoveImagePopup")->trigger();
        QCOMPARE(list.count(), entries - int(selectedAfter.size()));
    }
}

void ImageListTest::previewFollowsTheFocusedEntry_data()
{
    QTest::addColumn<QString>("name");
    // "gif", "jpeg": shown; "kept": the preview keeps its picture; "cause": a failure, said in
    // the preview instead of the picture.
    QTest::addColumn<QString>("outcome");

    // GIF and JPEG names match in any case. The PNG, APNG and WebP files are one-colour pictures
    // of kStillSize.
    QTest::newRow("A.Gif is a GIF") << "A.Gif"
                                    << "gif";
    QTest::newRow("b.JPG is a JPEG") << "b.JPG"
                                     << "jpeg";
    QTest::newRow("c.jpeg is a JPEG") << "c.jpeg"
                                      << "jpeg";
    QTest::newRow("d.JFIF is a JPEG") << "d.JFIF"
                                      << "jpeg";
    QTest::newRow("e.png is a PNG") << "e.png"
                                    << "still";
    QTest::newRow("f.APNG shows its first frame") << "f.APNG"
                                                  << "still";
    QTest::newRow("g.WebP is a WebP") << "g.WebP"
                                      << "still";
    // notes.txt holds JPEG bytes but is still ignored, because the name decides, not the content.
    QTest::newRow("any other name is ignored") << "notes.txt"
                                               << "kept";
    QTest::newRow("a missing GIF") << "missing.gif"
                                   << "cause";
    QTest::newRow("a damaged JPEG") << "damaged.jpg"
                                    << "cause";
    // photo.png holds JPEG bytes. The kind comes from the name, so reading it as a PNG fails.
    QTest::newRow("a PNG name over a JPEG") << "photo.png"
                                            << "cause";
    QTest::newRow("a damaged WebP") << "damaged.webp"
                                    << "cause";
}

void ImageListTest::previewFollowsTheFocusedEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, outcome);

    // The 8 x 6 GIF and the 3 x 3 first.gif differ in size, so the size checks show which picture
    // the preview holds.
    const GifFixture gif = GifFixture::animation(8, 6, 1, 4);
    brindlecast::fixtures::writeGif(
        path("first.gif").toStdString(), GifFixture::animation(3, 3, 1, 2));
    brindlecast::fixtures::writeGif(path("A.Gif").toStdString(), gif);
    brindlecast::fixtures::JpegFixture photo;
    photo.width = 20;
    photo.height = 10;
    const auto jpeg = brindlecast::fixtures::makeJpeg(photo);
    brindlecast::fixtures::writeFixtureBytes(path("b.JPG").toStdString(), jpeg);
    for (const char* other : { "c.jpeg", "d.JFIF", "notes.txt" })
        brindlecast::fixtures::writeFixtureBytes(path(other).toStdString(), jpeg);
    brindlecast::fixtures::writeFixtureBytes(
        path("damaged.jpg").toStdString(), { 0xFF, 0xD8, 0xFF, 0xE0, 0x00 });
    for (const char* still : { "e.png", "f.APNG", "g.WebP" })
        writeOneColourPicture(path(still), kStillSize, kStillColour);
    brindlecast::fixtures::writeFixtureBytes(path("photo.png").toStdString(), jpeg);
    brindlecast::fixtures::writeFixtureBytes(path("damaged.webp").toStdString(),
        { 'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'E', 'B', 'P' });

    WindowUnderTest window;
    // Added by the Add command, which takes any name, as its "All Files" filter lets it.
    window.dialogs.answerOpenFiles({ path("first.gif"), path(name) });
    window.command("AddImages1")->trigger();
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    ImageListBox& list = *window.imageList();
    // The first entry is viewed first, so "kept" can be told apart from a blank preview: the
    // preview must still hold the 3 x 3 picture.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(list, 0));
    window.waitForPictures();
    QCOMPARE(window.preview()->currentImage().size(), QSize(3, 3));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(list, 1));
    window.waitForPictures();

    const QImage shown = window.preview()->currentImage();
    if (outcome == QLatin1String("gif")) {
        QCOMPARE(shown.size(), QSize(8, 6));
        // Pixel (0, 0) must have the colour that the fixture pattern gives to the first raster
        // index of frame 0.
        const auto colour = brindlecast::fixtures::patternColor(
            brindlecast::fixtures::gifFixtureRaster(gif, 0)[0]);
        QCOMPARE(shown.pixelColor(0, 0), QColor(colour.red, colour.green, colour.blue));
    } else if (outcome == QLatin1String("jpeg")) {
        QCOMPARE(shown.size(), QSize(20, 10));
    } else if (outcome == QLatin1String("still")) {
        QCOMPARE(shown.size(), kStillSize);
        // Checking the bottom-right pixel of the 12 x 8 still catches a picture that is cut or
        // shifted.
        QCOMPARE(shown.pixelColor(11, 7), kStillColour);
    } else if (outcome == QLatin1String("kept")) {
        QCOMPARE(shown.size(), QSize(3, 3));
    } else {
        QVERIFY(shown.isNull());
        // A failure leaves a null image and a problem text that begins with the file's path.
        QVERIFY2(window.preview()->problem().startsWith(path(name)),
            qPrintable(window.preview()->problem()));
    }
    // Browsing asks nothing; View Image names a failure in a message too.
    QVERIFY(window.dialogs.messages().isEmpty());
    // Only View Image turns a failure into a message box, one whose text begins with the path.
    window.command("ViewImage1")->trigger();
    window.waitForPictures();
    if (outcome == QLatin1String("cause")) {
        QCOMPARE(window.dialogs.messages().size(), 1);
        QVERIFY2(window.dialogs.messages().first().startsWith(path(name)),
            qPrintable(window.dialogs.messages().first()));
    } else {
        QVERIFY(window.dialogs.messages().isEmpty());
        QVERIFY(window.preview()->problem().isEmpty());
    }
    // The preview changes nothing else.
    QCOMPARE(window.imageEntries().size(), 2);
    // Neither browsing nor View Image moves the focus away from row 1.
    QCOMPARE(list.currentRow(), 1);
}

void ImageListTest::aPictureLargerThanThePreviewShowsWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GIF") << "tall.gif";
    QTest::newRow("JPEG") << "tall.jpg";
}

// A picture ten times taller than wide, taller than the preview: shrunk to the preview's height,
// it is a narrow strip, not a cut of its middle as wide as the picture.
void ImageListTest::aPictureLargerThanThePreviewShowsWhole()
{
    QFETCH(QString, name);
    // 100 x 1000, written once as a GIF and once as a JPEG, and picked by the table's name.
    const QSize picture(100, 1000);
    brindlecast::fixtures::writeGif(path("tall.gif").toStdString(),
        GifFixture::animation(picture.width(), picture.height(), 1, 4));
    brindlecast::fixtures::JpegFixture photo;
    photo.width = picture.width();
    photo.height = picture.height();
    brindlecast::fixtures::writeFixtureBytes(
        path("tall.jpg").toStdString(), brindlecast::fixtures::makeJpeg(photo));

    WindowUnderTest window;
    window.addImageEntry(path(name));
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    ImageListBox& list = *window.imageList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(list, 0));
    window.waitForPictures();
    QVERIFY(!window.preview()->isBlank());

    const QImage drawn = window.preview()->grab().toImage();
    QVERIFY(drawn.height() < picture.height());
    // Pixel 0 of the middle row is taken as the background, so the count only works while the
    // picture does not reach the preview's left edge.
    const int row = drawn.height() / 2;
    const QRgb background = drawn.pixel(0, row);
    int pictureColumns = 0;
    for (int x = 0; x < drawn.width(); ++x)
        pictureColumns += drawn.pixel(x, row) != background;
    // The columns the picture spans when shrunk to the drawn height. For example, a preview 300
    // pixels high gives 300 * 100 / 1000 = 30, and up to 32 counted columns pass.
    const int fitted = drawn.height() * picture.width() / picture.height();
    QVERIFY2(pictureColumns > 0 && pictureColumns <= fitted + 2,
        qPrintable(QStringLiteral("%1 columns drawn, %2 fit").arg(pictureColumns).arg(fitted)));
}

void ImageListTest::aPictureIsShrunkToTheShownSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("fit");
    QTest::addColumn<QSize>("shown");

    // Each row fits the picture into the place, keeping proportions and never enlarging. For
    // example, 200 x 100 into 50 x 50 scales by the smaller of 50/200 and 50/100, which gives 50 x
    // 25.
    QTest::newRow("a wide PNG into a square")
        << "wide.png" << QSize(200, 100) << QSize(50, 50) << QSize(50, 25);
    QTest::newRow("a tall WebP into a square")
        << "tall.webp" << QSize(40, 200) << QSize(50, 50) << QSize(10, 50);
    // 120 x 60 into 300 x 30: the height limits, with scale 0.5, which gives 60 x 30.
    QTest::newRow("an animated PNG into a wide place")
        << "moving.apng" << QSize(120, 60) << QSize(300, 30) << QSize(60, 30);
    QTest::newRow("a small PNG is not enlarged")
        << "small.png" << QSize(20, 10) << QSize(50, 50) << QSize(20, 10);
    // An invalid QSize sets no limit, so the picture keeps its own size.
    QTest::newRow("no place given: its own size")
        << "own.webp" << QSize(200, 100) << QSize() << QSize(200, 100);
    // Shrunk by eighths while decoding, a photo would stop at 160 x 120.
    QTest::newRow("a photo fills the place as a PNG of its size does")
        << "photo.jpg" << QSize(640, 480) << QSize(200, 150) << QSize(200, 150);
    // 1000 x 700 into 200 x 150: the width limits, with scale 0.2, which gives 200 x 140.
    QTest::newRow("a photo far larger than the place")
        << "large.jpg" << QSize(1000, 700) << QSize(200, 150) << QSize(200, 140);
    QTest::newRow("a small photo is not enlarged")
        << "small.jpg" << QSize(24, 16) << QSize(50, 50) << QSize(24, 16);
}

void ImageListTest::aPictureIsShrunkToTheShownSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, fit);
    QFETCH(QSize, shown);
    // The picture is one colour throughout, so its centre pixel shows whether the colour survives
    // the shrink.
    writeOneColourPicture(path(name), size, kStillColour);

    // The kind comes from the file name, and fit is the size to shrink into.
    const auto loaded = LoadPicture(path(name), PictureKindOf(name), fit);

    // When loading fails, the error's detail text is printed as the failure message.
    QVERIFY2(loaded, loaded ? "" : loaded.error().detail.c_str());
    QCOMPARE(loaded.value().still.size(), shown);
    const QColor centre = loaded.value().still.pixelColor(shown.width() / 2, shown.height() / 2);
    // A JPEG gives its colour back within the rounding of its colour conversion.
    const int tolerance = name.endsWith(QLatin1String(".jpg")) ? 2 : 0;
    QVERIFY2(std::abs(centre.red() - kStillColour.red()) <= tolerance
            && std::abs(centre.green() - kStillColour.green()) <= tolerance
            && std::abs(centre.blue() - kStillColour.blue()) <= tolerance,
        qPrintable(centre.name()));
}

void ImageListTest::anAnimatedGifAnimatesInThePreview()
{
    // Every frame gets the same short delay, so the preview's own timer moves it on within QTRY's
    // wait.
    GifFixture animation = GifFixture::animation(6, 4, 3, 4);
    for (auto& frame : animation.frames)
        frame.delay = 2;
    brindlecast::fixtures::writeGif(path("moving.gif").toStdString(), animation);
    WindowUnderTest window;
    window.addImageEntry(path("moving.gif"));
    window.clickEntry(0);
    window.waitForPictures();

    PictureBox& preview = *window.preview();
    QVERIFY(preview.isAnimating());
    QList<QColor> firstPixels;
    // Four samples of pixel (0, 0), stepping one frame after each. The fourth sample must equal
    // the first, so stepping past the last frame wraps to the start.
    for (int frame = 0; frame < 4; ++frame) {
        firstPixels << preview.currentImage().pixelColor(0, 0);
        preview.showNextFrame();
    }
    QVERIFY(firstPixels[0] != firstPixels[1]);
    // After the last frame the animation starts again.
    QCOMPARE(firstPixels[3], firstPixels[0]);
    // The clock moves it on by itself.
    const QImage before = preview.currentImage();
    // Without any call to showNextFrame, the image must change before QTRY's timeout.
    QTRY_VERIFY(preview.currentImage() != before);
}

void ImageListTest::keysOfTheList()
{
    WindowUnderTest window;
    fillList(window, 3);
    ImageListBox& list = *window.imageList();
    window.clickEntry(0);
    list.setFocus();
    // Moving the focus with the keys must emit chosen, as a click does.
    QSignalSpy clicks(&list, &ImageListBox::chosen);

    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(clicks.count(), 1);

    window.dialogs.answerConfirm(true);
    // Delete acts on the selection left by Down, which is row 1. After the confirmation, e0 and e2
    // remain.
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(window.dialogs.calls().last().text,
        QStringLiteral("Are You Sure To Remove the Selected Files ?"));
    QCOMPARE(window.imageEntries(), entryNames({ 0, 2 }));
}

void ImageListTest::addAppendsTheChosenFilesAndShowsTheImages()
{
    WindowUnderTest window;
    fillList(window, 2);
    ImageListBox& list = *window.imageList();
    list.setCurrentRow(1);
    window.panel("dxDockPanelGIF_INFO")->show();
    window.panel("dxDockPanelGIF_INFO")->raise();
    QCOMPARE(window.frontTabBeside(QStringLiteral("Images")), QStringLiteral("Image Info"));
    // F5 pressed from the options.
    QWidget* option = window.form->findChild<QWidget*>(QStringLiteral("ScrollBoxOptions"));
    QVERIFY(option);
    option->setFocus();
    QCOMPARE(window.form->focusWidget(), option);

    // e0.gif is already in the list and is added again, and typed.jpeg does not exist; both are
    // taken anyway.
    window.dialogs.answerOpenFiles({ path("x.gif"), path("e0.gif"), path("typed.jpeg") });
    window.command("AddImages1")->trigger();

    const auto& request = window.dialogs.calls().last().request;
    // The open dialog's filters, in order. selectedFilter 4 is the fifth filter, "All Image
    // Formats", and the default suffix is gif.
    QCOMPARE(request.filters,
        (QStringList { "GIF Image (*.gif)", "JPEG Image (*.jpg *.jpeg *.jpe *.jfif)",
            "PNG Image (*.png *.apng)", "WebP Image (*.webp)",
            "All Image Formats (*.gif *.jpg *.jpeg *.jpe *.jfif *.png *.apng *.webp)",
            "All Files (*)" }));
    QCOMPARE(request.selectedFilter, 4);
    QCOMPARE(request.defaultSuffix, QStringLiteral("gif"));
    QVERIFY(request.picturePreview);
    // No extension test, duplicates allowed, the focus where it was.
    const QStringList added { path("x.gif"), path("e0.gif"), path("typed.jpeg") };
    QCOMPARE(window.imageEntries(), entryNames({ 0, 1 }) + added);
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(window.project().images.size(), std::size_t(5));
    // Adding brings the Images tab in front of Image Info.
    QCOMPARE(window.frontTabBeside(QStringLiteral("Images")), QStringLiteral("Images"));
    // The arrow keys go on through the pictures just added.
    QCOMPARE(window.form->focusWidget(), static_cast<QWidget*>(&list));

    // Cancelled: nothing changes, the focus neither.
    option->setFocus();
    // An empty answer is a cancelled dialog: no entries are added and the focus does not move.
    window.dialogs.answerOpenFiles({});
    window.command("AddImages1")->trigger();
    QCOMPARE(window.imageEntries().size(), 5);
    QCOMPARE(window.form->focusWidget(), option);
}

void ImageListTest::selectAllAndInvertLeaveFocusPreviewAndProject()
{
    WindowUnderTest window;
    fillList(window, 4);
    window.saveProject();
    ImageListBox& list = *window.imageList();
    // Row 1 has the focus but is unselected, while rows 0 and 2 are selected.
    list.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    list.item(0)->setSelected(true);
    list.item(2)->setSelected(true);

    // dxBarButton2 inverts the selection and dxBarButton1 selects everything. {0, 2} of four
    // inverts to {1, 3}, selecting all gives every row, and inverting that gives none.
    window.command("dxBarButton2")->trigger();
    QCOMPARE(selectedRows(list), (QList<int> { 1, 3 }));
    window.command("dxBarButton1")->trigger();
    QCOMPARE(selectedRows(list), (QList<int> { 0, 1, 2, 3 }));
    window.command("dxBarButton2")->trigger();
    QCOMPARE(selectedRows(list), QList<int> {});

    // Selection commands leave the focused row as it was, load nothing into the preview, and do
    // not mark the project as changed.
    QCOMPARE(list.currentRow(), 1);
    QVERIFY(window.preview()->isBlank());
    QVERIFY(!window.form->windowTitle().endsWith(" * "));
}

void ImageListTest::commandsFollowEverySelection_data()
{
    // The gesture, from a list of four entries with no entry focused or selected.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("left"); // after Remove, confirmed
    QTest::newRow("Select All") << "select all" << true << QList<int> {};
    QTest::newRow("Invert Selection") << "invert" << true << QList<int> {};
    QTest::newRow("Invert Selection twice") << "invert twice" << false << QList<int> {};
    // Home makes row 0 current and selected, and Shift+Down extends the selection to row 1;
    // removing both leaves e2 and e3.
    QTest::newRow("keyboard: Home, Shift+Down") << "shift down" << true << QList<int> { 2, 3 };
    QTest::newRow("keyboard: Ctrl+A in the list") << "ctrl a" << true << QList<int> {};
    // A focused entry without a selection is nothing to remove or duplicate.
    QTest::newRow("click, then Ctrl+Space") << "click, ctrl space" << false << QList<int> {};
    QTest::newRow("click, Select All, Invert Selection")
        << "click, select all, invert" << false << QList<int> {};
    // New (answered No to saving) followed by Add leaves two new entries with nothing selected.
    QTest::newRow("New, then Add") << "new, add" << false << QList<int> {};
}

// Remove and Duplicate follow the selection however it was made, as they follow a click.
void ImageListTest::commandsFollowEverySelection()
{
    QFETCH(QString, gesture);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, left);
    WindowUnderTest window;
    fillList(window, 4);
    ImageListBox& list = *window.imageList();
    // A freshly filled list has no focus and no selection, so both commands start disabled.
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(!window.command("RemoveImages1")->isEnabled());
    QVERIFY(!window.command("DuplicateImage1")->isEnabled());

    if (gesture == QLatin1String("select all"))
        window.command("dxBarButton1")->trigger();
    else if (gesture.startsWith(QLatin1String("invert")))
        window.command("dxBarButton2")->trigger();
    if (gesture == QLatin1String("invert twice"))
        window.command("dxBarButton2")->trigger();
    if (gesture.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(list.currentRow(), 1);
    }
    if (gesture == QLatin1String("click, ctrl space")) {
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    } else if (gesture == QLatin1String("click, select all, invert")) {
        window.command("dxBarButton1")->trigger();
        window.command("dxBarButton2")->trigger();
    } else if (gesture == QLatin1String("new, add")) {
        // The No answer declines to save the project before New clears the list.
        window.dialogs.answerYesNoCancel(SaveAnswer::No);
        window.command("New1")->trigger();
        window.dialogs.answerOpenFiles(entryNames({ 0, 1 }));
        window.command("AddImages1")->trigger();
        QCOMPARE(window.imageEntries(), entryNames({ 0, 1 }));
    }
    if (gesture == QLatin1String("shift down")) {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Home);
        QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    } else if (gesture == QLatin1String("ctrl a")) {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    }

    // The menu command, the toolbar button and Duplicate must all be enabled or all be disabled.
    for (const char* command : { "RemoveImages1", "ToolButtonRemoveImages", "DuplicateImage1" })
        QVERIFY2(window.command(command)->isEnabled() == enabled, command);
    if (!enabled) {
        // Nor does the Delete key ask about removing nothing.
        const QStringList entries = window.imageEntries();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Delete);
        // The dialog log may hold calls from New and Add, so only the last call is checked: Delete
        // must not have added a confirmation.
        QVERIFY(window.dialogs.calls().isEmpty()
            || window.dialogs.calls().last().kind != ScriptedDialogs::Kind::Confirm);
        QCOMPARE(window.imageEntries(), entries);
        return;
    }
    window.dialogs.answerConfirm(true);
    window.command("RemoveImages1")->trigger();
    QVERIFY(window.dialogs.messages().isEmpty());
    QCOMPARE(window.imageEntries(), entryNames(left));
    QCOMPARE(window.project().images.size(), std::size_t(left.size()));
    // Remove stays enabled only while entries are left, as in the Shift+Down case, where e2 and e3
    // remain.
    QCOMPARE(window.command("RemoveImages1")->isEnabled(), !left.isEmpty());
}

QTEST_MAIN(ImageListTest)
#include "ImageListTest.moc"
