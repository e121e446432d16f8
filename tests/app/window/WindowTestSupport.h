#pragma once

#include "ScriptedDialogs.h"
#include "app/window/ImageListPanel.h"
#include "app/window/MainWindow.h"
#include "app/window/OutputLogPanel.h"
#include "app/window/ProjectDocument.h"
#include "app/window/WindowLayout.h"
#include "project/Project.h"

#include <QAction>
#include <QDockWidget>
#include <QTemporaryDir>
#include <memory>

class QListWidget;

namespace brindlecast::app
{
class ImageListBox;
class PictureBox;
} // namespace brindlecast::app

namespace brindlecast::testsupport
{

// Empties the program's settings (the tests' own folder, XDG_CONFIG_HOME).
void clearSettings();
QVariant storedSetting(const char* key);

// Writes `project` as a project file at `path` (its `fileName` stays as the record holds it).
void writeProject(const QString& path, const Project& project);

// A double-click as the desktop delivers it: press, release, double-click, release.
void doubleClickAt(QWidget* widget, const QPoint& point);

// What a file manager delivers when files are dropped on the list; the names reach the window
// once the drop is complete, before this returns.
void dropFiles(app::ImageListBox& list, const QStringList& paths);
// Drags entry `from` of the list over entry `onto` and releases it there: the steps of the
// list's own drag, with the events the drag brings.
void dragEntryOnto(app::ImageListBox& list, int from, int onto);

// A main window answered by a script, over fresh settings.
struct WindowUnderTest {
    WindowUnderTest();

    QAction* command(const char* name) const;
    // Adds an entry to the image list as a file dropped on it does.
    void addImageEntry(const QString& path);
    // Clicks the last entry and removes it with the Delete key, the question confirmed.
    void removeLastImageEntry();
    // The window's parts, found by their object names.
    app::ProjectDocument* document() const;
    app::ImageListPanel* images() const;
    app::OutputLogPanel* logs() const;
    app::WindowLayout* layout() const;
    // The project's current record and whether it differs from the saved one.
    const Project& project() const;
    bool isModified() const;
    // The commands' states re-evaluated, as the user's next edit does: a character typed into
    // the link box and taken back.
    void refreshCommands() const;
    // Saves the project with Save As in a folder of the test's own, so that it has no changes;
    // the dialogs' record starts afresh after.
    void saveProject();

    app::ImageListBox* imageList() const;
    // A click on list entry `row`, as the user browses the list: the preview shows it. The
    // window is shown first.
    void clickEntry(int row) const;
    // A double-click on list entry `row`: the image information shows it, the preview too.
    void inspectEntry(int row) const;
    QStringList imageEntries() const;
    QListWidget* log() const;
    app::PictureBox* preview() const;
    // Waits until the preview and the image information have shown what they were loading.
    void waitForPictures() const;
    QDockWidget* panel(const char* name) const;
    // Shows the window, gives `area` the keyboard focus and opens its context menu from the
    // keyboard: the Menu key (Qt::Key_Menu) or Shift+F10 (Qt::Key_F10).
    void openContextMenuByKey(QWidget* area, Qt::Key key) const;
    // The caption of the front tab of the tab group that holds the panel captioned `caption`.
    QString frontTabBeside(const QString& caption) const;

    ScriptedDialogs dialogs;
    std::unique_ptr<app::MainWindow> form;
    QTemporaryDir savedProjects;
};

} // namespace brindlecast::testsupport
