#pragma once

#include "ScriptedDialogs.h"
#include "app/window/TFormMain.h"

#include <QAction>
#include <QTemporaryDir>
#include <memory>

namespace brindlecast::testsupport
{

// Empties the program's settings (the tests' own folder, XDG_CONFIG_HOME).
void clearSettings();
QVariant storedSetting(const char* key);

// Writes `project` as a project file at `path` (its Name stays as the record holds it).
void writeProject(const QString& path, const TBrindlecast& project);

// A main window answered by a script, over fresh settings.
struct WindowUnderTest {
    WindowUnderTest();

    QAction* command(const char* name) const;
    // Adds an entry to the image list the way the list's edits do: the change handler runs.
    void addImageEntry(const QString& path);
    void removeLastImageEntry();

    ScriptedDialogs dialogs;
    std::unique_ptr<app::TFormMain> form;
};

} // namespace brindlecast::testsupport
