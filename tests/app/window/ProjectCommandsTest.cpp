/*
 * Drives the main window's project commands (New, Open, Save, Save As, Open Recent, Exit and
 * closing the window) through WindowUnderTest. Dialog answers are queued on its scripted dialogs
 * before each command. Each test then checks the caption, which commands are enabled, the list
 * entries, the files written and the dialog calls recorded. init gives every test function and
 * data row a fresh temporary folder. Answers must be queued in the order the window asks for them,
 * the save question before any file dialog, and allAnswersUsed confirms that none were left over.
 */
#include "GifFixture.h"
#include "WindowTestSupport.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;

namespace
{

// The caption of a project that has no file; a modified project appends " * " to it.
const QString kUntitledCaption = QStringLiteral("Brindlecast v1.0 By VAQSoftware - untitled.imx");

// The texts of the image list's rows, top to bottom.
QStringList imageEntries(const MainWindow& form)
{
    QStringList entries;
    const auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBoxImageList"));
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// The projects File > Open Recent lists, first to last.
QStringList recentProjects(const MainWindow& form)
{
    auto* menu = form.findChild<QMenu*>(QStringLiteral("MenuOpenRecent"));
    // aboutToShow is emitted first, as a real opening of the menu would, so items built at that
    // moment are present when read. Each item's data holds a project path.
    emit menu->aboutToShow();
    QStringList projects;
    for (const QAction* item : menu->actions())
        projects << item->data().toString();
    return projects;
}

QAction* recentItem(const MainWindow& form, int index)
{
    // QList::value gives nullptr for an index past the end.
    return form.findChild<QMenu*>(QStringLiteral("MenuOpenRecent"))->actions().value(index);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ProjectCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void captionMarkAndSaveFollowAChangeAndItsUndo();
    void saveQuestion_data();
    void saveQuestion();
    void saveOnAnUntitledProjectAsksForAName_data();
    void saveOnAnUntitledProjectAsksForAName();
    void aProjectSavesToTheFileItWasOpenedFrom_data();
    void aProjectSavesToTheFileItWasOpenedFrom();
    void openOfABadFileKeepsTheProject_data();
    void openOfABadFileKeepsTheProject();
    void aFailedSaveAsChangesNothing();
    void openRecentListsTheLastEightProjects();
    void dialogsStartInTheFolderLastUsed();
    void newAndOpenEmptyThePreview();
    void savingKeepsTheSelectionAndPreview_data();
    void savingKeepsTheSelectionAndPreview();

private:
    QString path(const QString& name) const { return folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> folder;
};

// Runs before each test function and each data row. Replacing the pointer deletes the previous
// folder, so every row starts with an empty one.
void ProjectCommandsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void ProjectCommandsTest::captionMarkAndSaveFollowAChangeAndItsUndo()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    // An untouched untitled project has nothing to save and nothing to clear, so Save and both New
    // commands are off.
    QCOMPARE(form.windowTitle(), kUntitledCaption);
    QVERIFY(!window.command("SaveProject1")->isEnabled());
    QVERIFY(!window.command("New1")->isEnabled());
    QVERIFY(!window.command("ToolButtonNew")->isEnabled());

    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    QCOMPARE(form.windowTitle(), kUntitledCaption + " * ");
    QVERIFY(form.windowTitle().endsWith(QStringLiteral(" * ")));
    QVERIFY(window.command("SaveProject1")->isEnabled());
    QVERIFY(window.command("ToolButtonSave")->isEnabled());
    QVERIFY(window.command("StartConversion1")->isEnabled());
    // New follows `untouched` one call late.
    QVERIFY(!window.command("New1")->isEnabled());
    // This extra refresh brings New up to date.
    window.refreshCommands();
    QVERIFY(window.command("New1")->isEnabled());

    // Removing the only entry returns the project to its untouched state. The mark goes, and Save
    // and Start are disabled, while New stays enabled.
    window.removeLastImageEntry();
    QCOMPARE(form.windowTitle(), kUntitledCaption);
    QVERIFY(!form.windowTitle().endsWith(QStringLiteral(" * ")));
    QVERIFY(!window.command("SaveProject1")->isEnabled());
    QVERIFY(!window.command("StartConversion1")->isEnabled());
    QVERIFY(window.command("New1")->isEnabled());
}

// Gives 16 rows, four commands times four answer paths. "close" closes the window itself instead
// of triggering a command.
void ProjectCommandsTest::saveQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    // The save dialog's answer after Yes on the untitled project; empty cancels it.
    QTest::addColumn<QString>("savedAs");
    QTest::addColumn<bool>("goesOn");

    for (const char* command : { "New1", "LoadProject1", "Exit1", "close" }) {
        const QString name = QLatin1String(command);
        QTest::addRow("%s, No", command) << name << int(SaveAnswer::No) << "" << true;
        QTest::addRow("%s, Cancel", command) << name << int(SaveAnswer::Cancel) << "" << false;
        QTest::addRow("%s, Yes, saved", command)
            << name << int(SaveAnswer::Yes) << "answered" << true;
        QTest::addRow("%s, Yes, save dialog cancelled", command)
            << name << int(SaveAnswer::Yes) << "" << false;
    }
}

void ProjectCommandsTest::saveQuestion()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, savedAs);
    QFETCH(bool, goesOn);

    // A second project on disk gives Open something to load when the user goes on.
    Project other;
    other.fileName = path("other.imx").toStdString();
    other.images = { "/pictures/other.jpg" };
    writeProject(path("other.imx"), other);

    WindowUnderTest window;
    MainWindow& form = *window.form;
    QSignalSpy ended(&form, &MainWindow::endRequested);
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    window.refreshCommands(); // New is enabled one call after the first change

    // The save question is answered first. On Yes, the save dialog follows, and an empty target
    // cancels it.
    window.dialogs.answerYesNoCancel(SaveAnswer(answer));
    const QString target = savedAs.isEmpty() ? QString() : path("answered");
    if (SaveAnswer(answer) == SaveAnswer::Yes)
        window.dialogs.answerSaveFile(target);
    // Open's file dialog is reached only when the user goes on, so its answer is queued only then.
    // Otherwise allAnswersUsed would fail.
    if (goesOn && command == QLatin1String("LoadProject1"))
        window.dialogs.answerOpenFiles({ path("other.imx") });

    if (command == QLatin1String("close"))
        form.close();
    else
        window.command(command.toLatin1().constData())->trigger();

    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(window.dialogs.calls().first().text,
        QStringLiteral("Do you want to save the changes you have made?"));
    // The save dialog answered "answered" with no extension, so the file exists only if the window
    // added ".imx".
    QCOMPARE(QFile::exists(path("answered.imx")), !target.isEmpty());
    if (!target.isEmpty())
        QVERIFY(fileBytes(path("answered.imx")).contains("<image>/pictures/a.gif</image>"));

    // Only Exit and close end the program, and only when the user goes on.
    const bool ends = command == QLatin1String("Exit1") || command == QLatin1String("close");
    QCOMPARE(ended.count(), ends && goesOn ? 1 : 0);
    // Every end the user goes on with stores the preference; a cancelled one nothing.
    QCOMPARE(storedSetting("Settings/tipoftheday").isValid(), ends && goesOn);
    // A cancelled command leaves the modified project as it was, mark included.
    if (!goesOn) {
        QCOMPARE(imageEntries(form), QStringList { "/pictures/a.gif" });
        QVERIFY(form.windowTitle().endsWith(" * "));
    } else if (command == QLatin1String("New1")) {
        QCOMPARE(imageEntries(form), QStringList {});
        QCOMPARE(form.windowTitle(), kUntitledCaption);
        // After New, the project is untouched again, so New is disabled.
        QVERIFY(!window.command("New1")->isEnabled());
    } else if (command == QLatin1String("LoadProject1")) {
        QCOMPARE(imageEntries(form), QStringList { "/pictures/other.jpg" });
        QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path("other.imx"));
    }
}

// Shows the extension rule: ".imx" is added only when the typed name has none. A dot in a folder
// name does not count as an extension.
void ProjectCommandsTest::saveOnAnUntitledProjectAsksForAName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension gets .imx") << "proj"
                                            << "proj.imx";
    QTest::newRow("the project extension") << "proj.imx"
                                           << "proj.imx";
    QTest::newRow("another extension stays") << "proj.xml"
                                             << "proj.xml";
    QTest::newRow("a dotted folder, no extension") << "v1.2/proj"
                                                   << "v1.2/proj.imx";
}

void ProjectCommandsTest::saveOnAnUntitledProjectAsksForAName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // The folder used by the dotted row must exist before the save writes into it.
    QVERIFY(QDir(folder->path()).mkpath("v1.2"));

    WindowUnderTest window;
    MainWindow& form = *window.form;
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    window.dialogs.answerSaveFile(path(typed));
    window.command("SaveProject1")->trigger();

    const auto& request = window.dialogs.calls().last().request;
    QCOMPARE(request.defaultSuffix, QStringLiteral("imx"));
    QCOMPARE(request.selectedFilter, 0);
    QCOMPARE(request.filters,
        (QStringList { "Swf Image Storage XML (*.imx)", "Extended Markup Language (*.xml)",
            "All Files (*)" }));
    QVERIFY(request.confirmOverwrite);
    // The saved file records its own full path in the name element.
    QVERIFY(fileBytes(path(written)).contains("<name>" + path(written).toUtf8() + "</name>"));
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path(written));
    QVERIFY(!window.command("SaveProject1")->isEnabled());

    // From now on Save writes to that file without asking.
    window.addImageEntry(QStringLiteral("/pictures/b.gif"));
    window.command("SaveProject1")->trigger();
    // Nothing was queued for the second Save, and no queued answer is left over.
    QVERIFY(window.dialogs.allAnswersUsed());
    QVERIFY(fileBytes(path(written)).contains("<image>/pictures/b.gif</image>"));
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path(written));
}

void ProjectCommandsTest::aProjectSavesToTheFileItWasOpenedFrom_data()
{
    // The "name" element of a copied or moved project: the original's path (still there, or
    // its folder gone) or a bare name, which once meant the current folder.
    QTest::addColumn<QString>("element");
    QTest::newRow("copied: names the original") << "A/a.imx";
    QTest::newRow("moved: names a folder gone") << "gone/a.imx";
    QTest::newRow("a bare name") << "samples.imx";
}

// The project is opened from B through a path containing "..", while its name element points
// elsewhere. Save must write to the cleaned B path, and never to the element's place or the
// current folder.
void ProjectCommandsTest::aProjectSavesToTheFileItWasOpenedFrom()
{
    QFETCH(QString, element);
    QDir root(folder->path());
    QVERIFY(root.mkpath("A") && root.mkpath("B") && root.mkpath("cwd"));
    // A bare element is kept as it is, so that it would resolve against the current folder.
    const QString elementPath = element.contains('/') ? path(element) : element;
    Project original;
    original.fileName = elementPath.toStdString();
    original.images = { "/pictures/a.gif" };
    // Writes the original only when the element names an existing folder. That is the case for
    // "A/a.imx", but not for "gone/a.imx" and not for a bare name.
    if (element.contains('/') && root.exists(QFileInfo(element).path()))
        writeProject(path(element), original);
    writeProject(path("B/a.imx"), original);
    // This is empty when A/a.imx was never written. It is compared at the end to prove A is left
    // alone.
    const QByteArray originalBefore = fileBytes(path("A/a.imx"));
    const QString workingFolder = QDir::currentPath();
    // The current folder is moved to an empty folder, so any save resolved against it would show
    // up there.
    QDir::setCurrent(path("cwd"));

    WindowUnderTest window;
    MainWindow& form = *window.form;
    window.dialogs.answerOpenFiles({ path("B/../B/a.imx") });
    window.command("LoadProject1")->trigger();
    // The caption and the recent list both show the cleaned path, without "..".
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path("B/a.imx"));
    QCOMPARE(recentProjects(form), QStringList { path("B/a.imx") });
    QVERIFY(!window.command("SaveProject1")->isEnabled());

    window.addImageEntry(QStringLiteral("/pictures/b.gif"));
    window.command("SaveProject1")->trigger();
    // The old folder is restored before any check that could return early, so a failure does not
    // leave the process in cwd.
    QDir::setCurrent(workingFolder);
    QVERIFY(window.dialogs.allAnswersUsed());
    QVERIFY(window.dialogs.messages().isEmpty());
    const QByteArray saved = fileBytes(path("B/a.imx"));
    QVERIFY(saved.contains("<image>/pictures/b.gif</image>"));
    QVERIFY(saved.contains("<name>" + path("B/a.imx").toUtf8() + "</name>"));
    QCOMPARE(fileBytes(path("A/a.imx")), originalBefore);
    // The save must not have created the missing folder.
    QVERIFY(!root.exists("gone"));
    QVERIFY(QDir(path("cwd")).isEmpty());
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path("B/a.imx"));
}

// %1 is replaced with the file's path. Empty contents mean a folder is created under the project's
// name.
void ProjectCommandsTest::openOfABadFileKeepsTheProject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a project")
        << "bad.imx" << QByteArray("<brindlecastproject>x") << "Invalid File Format :\r\n%1";
    QTest::newRow("a folder") << "folder.imx" << QByteArray() << "Could not read \"%1\": ";
}

void ProjectCommandsTest::openOfABadFileKeepsTheProject()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    if (contents.isEmpty()) {
        QVERIFY(QDir(folder->path()).mkdir(name));
    } else {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    WindowUnderTest window;
    MainWindow& form = *window.form;
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    // The project is modified, so Open first asks to save; No lets it go on to the bad file.
    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    window.dialogs.answerOpenFiles({ path(name) });
    window.command("LoadProject1")->trigger();

    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY2(window.dialogs.messages().first().startsWith(message.arg(path(name))),
        qPrintable(window.dialogs.messages().first()));
    // The error box carries the program's short caption.
    QCOMPARE(window.dialogs.calls().last().caption, QStringLiteral("Brindlecast v1.0"));
    // The failed open keeps the previous project, its entries and its modified mark.
    QCOMPARE(imageEntries(form), QStringList { "/pictures/a.gif" });
    QCOMPARE(form.windowTitle(), kUntitledCaption + " * ");
}

void ProjectCommandsTest::aFailedSaveAsChangesNothing()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    // The parent folder does not exist, so writing there fails.
    const QString target = path("missing-folder/proj.imx");
    window.dialogs.answerSaveFile(target);
    window.command("SaveAs1")->trigger();

    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY2(window.dialogs.messages().first().contains(target),
        qPrintable(window.dialogs.messages().first()));
    QVERIFY(!QFile::exists(target));
    // The project keeps its name and stays unsaved: Save asks for a name again.
    QCOMPARE(form.windowTitle(), kUntitledCaption + " * ");
    QVERIFY(window.command("SaveProject1")->isEnabled());
    QVERIFY(recentProjects(form).isEmpty());
    // An empty answer cancels. The Save Project As caption proves Save still treats the project as
    // untitled.
    window.dialogs.answerSaveFile(QString());
    window.command("SaveProject1")->trigger();
    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(window.dialogs.calls().last().request.caption, QStringLiteral("Save Project As"));

    // A saved project keeps its file after a failed Save As too.
    window.saveProject();
    const QString saved = window.document()->name();
    window.addImageEntry(QStringLiteral("/pictures/b.gif"));
    window.dialogs.answerSaveFile(target);
    window.command("SaveAs1")->trigger();
    // The caption keeps the earlier file with the mark, and the next Save writes there without a
    // dialog.
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + saved + " * ");
    window.command("SaveProject1")->trigger();
    QVERIFY(window.dialogs.allAnswersUsed());
    QVERIFY(fileBytes(saved).contains("<image>/pictures/b.gif</image>"));
}

// Ten projects are written and p0 to p8 are opened in order. projects is built by prepending, so
// it runs p9 down to p0, and mid(1, 8) gives p8 down to p1.
void ProjectCommandsTest::openRecentListsTheLastEightProjects()
{
    QStringList projects;
    for (int i = 0; i < 10; ++i) {
        Project project;
        project.fileName = path(QStringLiteral("p%1.imx").arg(i)).toStdString();
        project.images = { QStringLiteral("/pictures/%1.gif").arg(i).toStdString() };
        writeProject(path(QStringLiteral("p%1.imx").arg(i)), project);
        projects.prepend(path(QStringLiteral("p%1.imx").arg(i)));
    }
    WindowUnderTest window;
    MainWindow& form = *window.form;
    QCOMPARE(recentProjects(form), QStringList {});
    QVERIFY(!form.findChild<QMenu*>(QStringLiteral("MenuOpenRecent"))->isEnabled());
    for (int i = 0; i < 9; ++i) {
        window.dialogs.answerOpenFiles({ path(QStringLiteral("p%1.imx").arg(i)) });
        window.command("LoadProject1")->trigger();
    }
    // Newest first, eight of them; opening one again moves it to the front.
    QCOMPARE(recentProjects(form), projects.mid(1, 8));
    // Each item's text is an accelerator number followed by the path.
    QCOMPARE(recentItem(form, 0)->text(), "&1 " + path("p8.imx"));
    // Index 5 of p8, p7, p6, p5, p4, p3 is p3.
    recentItem(form, 5)->trigger();
    QCOMPARE(window.project().fileName, path("p3.imx").toStdString());
    QCOMPARE(imageEntries(form), QStringList { "/pictures/3.gif" });
    QCOMPARE(recentProjects(form).first(), path("p3.imx"));
    QCOMPARE(recentProjects(form).size(), 8);

    // Saved under a new name, a project comes first too.
    window.dialogs.answerSaveFile(path("saved as"));
    window.command("SaveAs1")->trigger();
    QCOMPARE(recentProjects(form).first(), path("saved as.imx"));

    // A project gone since is named, and leaves the list; a modified project is asked for first.
    QVERIFY(QFile::remove(path("p7.imx")));
    window.addImageEntry(QStringLiteral("/pictures/new.gif"));
    // Cancel at the save question opens nothing and shows no message, so p7 is still listed for
    // the next lookup.
    window.dialogs.answerYesNoCancel(SaveAnswer::Cancel);
    recentItem(form, recentProjects(form).indexOf(path("p7.imx")))->trigger();
    QCOMPARE(window.dialogs.messages(), QStringList {});
    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    recentItem(form, recentProjects(form).indexOf(path("p7.imx")))->trigger();
    QCOMPARE(
        window.dialogs.messages(), QStringList { "Project File Not Found : " + path("p7.imx") });
    QVERIFY(!recentProjects(form).contains(path("p7.imx")));
    QVERIFY(window.dialogs.allAnswersUsed());

    // The next start lists them as this one left them.
    const QStringList left = recentProjects(form);
    // The first window is destroyed before the next one is built, so the next window reads only
    // what this one stored.
    window.form.reset();
    ScriptedDialogs dialogs;
    MainWindow next(dialogs);
    QCOMPARE(recentProjects(next), left);
}

// The order of calls is Open, Add Images, Open again (cancelled after a save question), Save As
// (cancelled) and Add Images. The expected folders show that Save As shares its last folder with
// Open.
void ProjectCommandsTest::dialogsStartInTheFolderLastUsed()
{
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("projects")));
    QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("pictures")));
    writeProject(path("projects/p.imx"), Project());
    WindowUnderTest window;
    window.dialogs.answerOpenFiles({ path("projects/p.imx") });
    window.command("LoadProject1")->trigger();
    window.dialogs.answerOpenFiles({ path("pictures/a.gif") });
    window.command("AddImages1")->trigger();
    // Adding an image modified the project, so the second Open asks to save first.
    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    window.dialogs.answerOpenFiles({});
    window.command("LoadProject1")->trigger();
    window.dialogs.answerSaveFile({});
    window.command("SaveAs1")->trigger();
    window.dialogs.answerOpenFiles({});
    window.command("AddImages1")->trigger();

    QStringList folders;
    for (const ScriptedDialogs::Call& call : window.dialogs.calls()) {
        // Save questions carry no folder, so they are left out.
        if (call.kind != ScriptedDialogs::Kind::YesNoCancel)
            folders << call.request.directory;
    }
    QVERIFY(window.dialogs.allAnswersUsed());
    // Each kind of dialog opens where it was last used; a cancelled dialog changes nothing.
    QCOMPARE(
        folders, (QStringList { "", "", path("projects"), path("projects"), path("pictures") }));
}

// A shown picture and the Image Info panel must both be cleared by New, and the preview must also
// be cleared by opening a project.
void ProjectCommandsTest::newAndOpenEmptyThePreview()
{
    brindlecast::fixtures::writeGif(
        path("a.gif").toStdString(), brindlecast::fixtures::GifFixture::animation(6, 4, 1, 4));
    Project project;
    project.images = { path("a.gif").toStdString() };
    writeProject(path("p.imx"), project);
    WindowUnderTest window;
    MainWindow& form = *window.form;
    const auto showFirstEntry = [&] {
        window.clickEntry(0);
        // QTRY is needed because the picture is read off the user-interface thread.
        QTRY_VERIFY(!window.preview()->isBlank());
    };
    window.addImageEntry(path("a.gif"));
    showFirstEntry();
    window.inspectEntry(0);
    window.waitForPictures();
    auto* fileName = form.findChild<QLabel*>(QStringLiteral("LabelFILENAME"));
    QCOMPARE(fileName->text(), path("a.gif"));

    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    window.command("New1")->trigger();
    QVERIFY(window.preview()->isBlank());
    // Image Info no longer shows a picture of the project left behind.
    QVERIFY(fileName->text().isEmpty());
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("PanelGIFDetails"))->isHidden());
    QVERIFY(window.panel("dxDockPanelGIF_INFO")->isHidden());

    window.dialogs.answerOpenFiles({ path("p.imx") });
    window.command("LoadProject1")->trigger();
    showFirstEntry();
    window.dialogs.answerOpenFiles({ path("p.imx") });
    // Opening a project again, even the same file, empties the preview left from the previous
    // load.
    window.command("LoadProject1")->trigger();
    QVERIFY(window.preview()->isBlank());
}

void ProjectCommandsTest::savingKeepsTheSelectionAndPreview_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save of an untitled project") << "SaveProject1";
    QTest::newRow("Save As") << "SaveAs1";
}

void ProjectCommandsTest::savingKeepsTheSelectionAndPreview()
{
    QFETCH(QString, command);
    brindlecast::fixtures::writeGif(
        path("a.gif").toStdString(), brindlecast::fixtures::GifFixture::animation(6, 4, 1, 4));
    WindowUnderTest window;
    // Two entries put the selection on row 1, so keeping it cannot be confused with a fall back to
    // the first row.
    window.addImageEntry(QStringLiteral("/pictures/first.gif"));
    window.addImageEntry(path("a.gif"));
    QListWidget* list = window.imageList();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTRY_VERIFY(!window.preview()->isBlank());

    // The project is untitled, so both commands show the save dialog and take this answer.
    window.dialogs.answerSaveFile(path("proj.imx"));
    window.command(command.toLatin1().constData())->trigger();

    QVERIFY(QFile::exists(path("proj.imx")));
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->item(1)->isSelected());
    QVERIFY(!window.preview()->isBlank());
    // Remove stays enabled only while the window still sees a selection.
    QVERIFY(window.command("RemoveImages1")->isEnabled());
}

QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"
