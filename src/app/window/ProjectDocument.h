#pragma once

#include "base/Result.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"

#include <QObject>
#include <functional>
#include <string>

namespace brindlecast::app
{

class Dialogs;

// The project being edited: the current record, the record as last read or saved, the file
// they came from, and the commands that replace or write them with their questions and
// messages. Opened and saved files go into the user's recent projects.
class ProjectDocument final : public QObject
{
    Q_OBJECT
public:
    explicit ProjectDocument(Dialogs& dialogs, QObject* parent = nullptr);

    const Project& current() const { return currentRecord; }
    // The user's edits, made to the current record in place.
    void edit(const std::function<void(Project&)>& change);
    // Whether the current record differs from the saved one; the first difference found ends
    // the record's untouched state.
    bool isModified();
    // The file the project was last read from or saved to, empty for a new project: relative
    // output names are taken from its folder, and no run writes a movie over it.
    const std::string& file() const { return projectFile; }
    // The record's name as the caption shows it.
    QString name() const;

    // Offers to save a modified project: true to go on (nothing to save, answered No, or Yes
    // and saved), false to stop.
    bool askToSaveChanges();
    // A new, empty project with no file.
    void startNew();
    // Reads the file into both records when it is accepted and shows the outcome's message.
    Result<LoadedProject> load(const QString& path);
    // Asks for a project file and reads it: true when one was chosen.
    bool open();
    // Reads a project of the recent list; a file that has gone is named and forgotten. True
    // when the file was read.
    bool openRecent(const QString& path);
    // Writes to the project's own file, or, when it has none, as saveAs does. A failed write is
    // shown in a message. True when the project took a new name.
    bool save();
    // Asks for a file name and writes there; only a successful write names the project after
    // it. True when it did.
    bool saveAs();

signals:
    // The project's file changed (opened, saved under another name, or a new project).
    void fileChanged();
    // The recent projects changed.
    void recentProjectsChanged();

private:
    bool saveTo(const QString& path);
    // The name the save dialog gives, with the project extension; empty when cancelled.
    QString askFileName();
    void setFile(const std::string& file);
    void remember(const QString& path);

    Dialogs& dialogs;
    Project currentRecord;
    Project savedRecord;
    std::string projectFile;
};

} // namespace brindlecast::app
