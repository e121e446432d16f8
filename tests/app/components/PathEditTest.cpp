/*
 * Qt Test cases for the three path edits (file, picture, folder) built on EditWithBrowseButton,
 * and for the FolderBrowser dialog. ScriptedDialogs answers the dialogs the browse buttons open
 * with queued results and records each call, so a test checks both what was asked and what the box
 * shows afterwards. makeEdit builds an edit by kind, so data rows can share one test body. The
 * cases cover change and click signals, layout, enabling, what each browse button writes into the
 * box, and how the folder browser's buttons set selectedPath.
 */
#include "ScriptedDialogs.h"
#include "app/components/FilePathEdit.h"
#include "app/components/FolderBrowser.h"
#include "app/components/FolderPathEdit.h"
#include "app/components/ImagePathEdit.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

using namespace brindlecast::app;
using brindlecast::testsupport::ScriptedDialogs;

namespace
{

enum class EditKind { File, Image, Folder };

// The final return of nullptr is reached only for a value outside the enum.
std::unique_ptr<EditWithBrowseButton> makeEdit(EditKind kind, Dialogs& dialogs)
{
    switch (kind) {
    case EditKind::File:
        return std::make_unique<FilePathEdit>(dialogs);
    case EditKind::Image:
        return std::make_unique<ImagePathEdit>(dialogs);
    case EditKind::Folder:
        return std::make_unique<FolderPathEdit>(dialogs);
    }
    return nullptr;
}

} // namespace

class PathEditTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void typingRaisesOnChangePerChange();
    void writingThePathRaisesOnlyRealChanges();
    void clickInTheBoxRaisesOnClick();
    void layoutFollowsTheSize_data();
    void layoutFollowsTheSize();
    void cntEnabledGreysBoxAndButton();
    void fileButtonFillsTheBox_data();
    void fileButtonFillsTheBox();
    void folderButtonEndsInSlash_data();
    void folderButtonEndsInSlash();
    void browseDirExecute_data();
    void browseDirExecute();
    void browseDirFollowsTheTree();
};

void PathEditTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void PathEditTest::typingRaisesOnChangePerChange()
{
    ScriptedDialogs dialogs;
    FilePathEdit edit(dialogs);
    QStringList seenInHandler;
    QList<QObject*> senders;
    // The handler reads filePath() during each signal, so the list shows the text after every
    // single key.
    connect(&edit, &FilePathEdit::changed, this, [&](QObject* sender) {
        senders << sender;
        seenInHandler << edit.filePath();
    });
    QTest::keyClicks(edit.editBox, "/tmp/a");
    QTest::keyClick(edit.editBox, Qt::Key_Backspace);
    // Six typed characters plus one backspace give 7 changes, each with the text as it stood after
    // that key.
    QCOMPARE(seenInHandler, (QStringList { "/", "/t", "/tm", "/tmp", "/tmp/", "/tmp/a", "/tmp/" }));
    QCOMPARE(senders, QList<QObject*>(7, edit.editBox));
}

void PathEditTest::writingThePathRaisesOnlyRealChanges()
{
    ScriptedDialogs dialogs;
    ImagePathEdit edit(dialogs);
    QSignalSpy changes(&edit, &ImagePathEdit::changed);
    // The first set raises one change, the same path again raises none, and clearing the path
    // raises a second.
    edit.setImagePath("/pictures/anim.gif");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(edit.editBox->text(), "/pictures/anim.gif");
    edit.setImagePath("/pictures/anim.gif");
    QCOMPARE(changes.size(), 1);
    edit.setImagePath("");
    QCOMPARE(changes.size(), 2);
    QCOMPARE(edit.imagePath(), "");
}

void PathEditTest::clickInTheBoxRaisesOnClick()
{
    ScriptedDialogs dialogs;
    FilePathEdit edit(dialogs);
    QSignalSpy clicks(&edit, &FilePathEdit::clicked);
    QTest::mouseClick(edit.editBox, Qt::LeftButton);
    // Only the left button counts as a click.
    QTest::mouseClick(edit.editBox, Qt::RightButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].value<QObject*>(), edit.editBox);
}

void PathEditTest::layoutFollowsTheSize_data()
{
    QTest::addColumn<EditKind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("button");
    QTest::newRow("file, 300 x 25")
        << EditKind::File << QSize(300, 25) << QRect(0, 0, 284, 25) << QRect(284, 0, 16, 25);
    QTest::newRow("picture, 441 x 21")
        << EditKind::Image << QSize(441, 21) << QRect(0, 0, 425, 21) << QRect(425, 0, 16, 21);
    QTest::newRow("folder, 120 x 30")
        << EditKind::Folder << QSize(120, 30) << QRect(0, 0, 104, 30) << QRect(104, 0, 16, 30);
}

void PathEditTest::layoutFollowsTheSize()
{
    QFETCH(EditKind, kind);
    QFETCH(QSize, size);
    QFETCH(QRect, box);
    QFETCH(QRect, button);
    ScriptedDialogs dialogs;
    const auto edit = makeEdit(kind, dialogs);
    // New, the control is the box's own size with the button beside it, 2 pixels taller.
    QCOMPARE(edit->width(), edit->editBox->width() + 16);
    QCOMPARE(edit->height(), edit->editBox->sizeHint().height() + 2);
    QCOMPARE(edit->browseButton->text(), "...");

    // A hidden widget gets its resize events only once shown.
    edit->show();
    edit->resize(size);
    QCOMPARE(edit->editBox->geometry(), box);
    QCOMPARE(edit->browseButton->geometry(), button);
}

void PathEditTest::cntEnabledGreysBoxAndButton()
{
    ScriptedDialogs dialogs;
    FilePathEdit edit(dialogs);
    edit.setControlEnabled(false);
    QVERIFY(!edit.isControlEnabled());
    QVERIFY(!edit.editBox->isEnabled());
    QVERIFY(!edit.browseButton->isEnabled());
    edit.setControlEnabled(true);
    QVERIFY(edit.isControlEnabled());
    QVERIFY(edit.editBox->isEnabled());
    QVERIFY(edit.browseButton->isEnabled());

    // Disabling the window around it greys both as well, and enabling it brings them back.
    QWidget window;
    // Joining an enabled window lets Qt's enabled state pass down from the window to the box and
    // button.
    edit.setParent(&window);
    window.setEnabled(false);
    QVERIFY(!edit.editBox->isEnabled());
    QVERIFY(!edit.browseButton->isEnabled());
    window.setEnabled(true);
    QVERIFY(edit.editBox->isEnabled());
    QVERIFY(edit.browseButton->isEnabled());
    // `edit` lives on the stack and is declared before `window`, so the window is destroyed first.
    // Unparenting here keeps the window from deleting a stack object.
    edit.setParent(nullptr);
}

void PathEditTest::fileButtonFillsTheBox_data()
{
    QTest::addColumn<EditKind>("kind");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    // The movie's name may be a new file: the file edit asks with a save dialog, which asks
    // before it replaces an existing file; the picture edit opens an existing file.
    QTest::newRow("new movie named")
        << EditKind::File << QStringList { "/movies/new show.swf" } << "/movies/new show.swf" << 1;
    // Cancelling is an empty answer: the box keeps "/old.swf" and no change is raised.
    QTest::newRow("file dialog cancelled") << EditKind::File << QStringList {} << "/old.swf" << 0;
    QTest::newRow("picture chosen")
        << EditKind::Image << QStringList { "/pictures/a b.gif" } << "/pictures/a b.gif" << 1;
    // Choosing the path already in the box raises no change.
    QTest::newRow("the same file again")
        << EditKind::Image << QStringList { "/old.swf" } << "/old.swf" << 0;
}

void PathEditTest::fileButtonFillsTheBox()
{
    QFETCH(EditKind, kind);
    QFETCH(QStringList, chosen);
    QFETCH(QString, text);
    QFETCH(int, changes);
    ScriptedDialogs dialogs;
    const auto edit = makeEdit(kind, dialogs);
    // Only the File and Image kinds reach this cast, and those are the only kinds used in this
    // table.
    auto* fileEdit = static_cast<FileOpenPathEdit*>(edit.get());
    fileEdit->fileDialog.filters = QStringList { "Flash Movie Files (*.swf)" };
    fileEdit->fileDialog.defaultSuffix = "swf";
    edit->editBox->setText("/old.swf");
    QSignalSpy spy(fileEdit, &FileOpenPathEdit::changed);
    const bool saving = kind == EditKind::File;
    // The file edit asks through a save dialog, which takes a single name; the picture edit asks
    // through an open-files dialog.
    if (saving)
        dialogs.answerSaveFile(chosen.value(0));
    else
        dialogs.answerOpenFiles(chosen);

    QTest::mouseClick(edit->browseButton, Qt::LeftButton);
    QCOMPARE(edit->editBox->text(), text);
    QCOMPARE(spy.size(), changes);
    QCOMPARE(dialogs.calls().size(), 1);
    QVERIFY(dialogs.allAnswersUsed());
    QCOMPARE(dialogs.calls()[0].kind,
        saving ? ScriptedDialogs::Kind::SaveFile : ScriptedDialogs::Kind::OpenFiles);
    // The request carries the edit's own filters and suffix, and starts from the current text.
    // Overwrite confirmation is asked in both kinds, and a picture preview only for pictures.
    const FileDialogRequest& request = dialogs.calls()[0].request;
    QCOMPARE(request.confirmOverwrite, true);
    QCOMPARE(request.filters, QStringList { "Flash Movie Files (*.swf)" });
    QCOMPARE(request.defaultSuffix, "swf");
    QCOMPARE(request.fileName, "/old.swf");
    QCOMPARE(request.picturePreview, kind == EditKind::Image);
}

void PathEditTest::folderButtonEndsInSlash_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("folder") << "/home/user/Images"
                            << "/home/user/Images/";
    // A chosen folder gets a trailing slash unless it already ends in one, as the root does. An
    // empty answer means the dialog was cancelled and leaves the text alone.
    QTest::newRow("root stays") << "/"
                                << "/";
    QTest::newRow("short folder") << "/a"
                                  << "/a/";
    QTest::newRow("cancelled keeps the text") << ""
                                              << "/previous/";
}

void PathEditTest::folderButtonEndsInSlash()
{
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    ScriptedDialogs dialogs;
    FolderPathEdit edit(dialogs);
    edit.editBox->setText("/previous/");
    dialogs.answerFolder(chosen);
    QTest::mouseClick(edit.browseButton, Qt::LeftButton);
    QCOMPARE(edit.editBox->text(), text);
    QCOMPARE(dialogs.calls().size(), 1);
    QCOMPARE(dialogs.calls()[0].caption, "Please Select a Directory");
}

void PathEditTest::browseDirExecute_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("selected");
    // OK stores the typed path and returns true. Cancel stores a single blank, and closing the
    // window leaves the earlier value.
    QTest::newRow("OK takes the typed path") << "OK" << true << "/typed/path/";
    QTest::newRow("Cancel leaves a blank") << "Cancel" << false << " ";
    QTest::newRow("close box leaves it") << "close" << false << "earlier";
}

void PathEditTest::browseDirExecute()
{
    QFETCH(QString, how);
    QFETCH(bool, result);
    QFETCH(QString, selected);
    FolderBrowser browser;
    QCOMPARE(browser.dialog->windowTitle(), "BrowseDir Dialog");
    browser.selectedPath = "earlier";
    // A zero-delay timer runs only once exec() has started its event loop, so the dialog is
    // visible when the script fills it in and presses a button.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(browser.dialog->isVisible());
        browser.pathEdit->setText("/typed/path/");
        if (how == "close") {
            browser.dialog->close();
            return;
        }
        // The buttons are found by their text, so their labels must stay "OK" and "Cancel".
        for (auto* button : browser.dialog->findChildren<QPushButton*>()) {
            if (button->text() == how)
                button->click();
        }
    });
    QCOMPARE(browser.exec(), result);
    QCOMPARE(browser.selectedPath, selected);
}

void PathEditTest::browseDirFollowsTheTree()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("Images"));
    FolderBrowser browser;
    // Starts in the current folder.
    QCOMPARE(browser.pathEdit->text(), QDir::currentPath() + "/");
    // Selecting a folder in the tree writes its path into the box with a trailing slash; the root
    // stays "/".
    browser.selectFolder(root.path() + "/Images");
    QCOMPARE(browser.pathEdit->text(), root.path() + "/Images/");
    browser.selectFolder("/");
    QCOMPARE(browser.pathEdit->text(), "/");
}

QTEST_MAIN(PathEditTest)
#include "PathEditTest.moc"
