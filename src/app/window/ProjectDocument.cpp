/*
 * Keeps two project records, the one being edited and the one as last read or saved, together with
 * the project's file, and runs the new, open and save commands around them with their questions
 * and messages. Edits go straight into the current record, and isModified compares it with the
 * saved one. Loading fills both records and then names them after the opened path. Saving writes a
 * named copy, and only after a successful write does it rename the current record and the file.
 * Each successful load or save is remembered in the recent projects and announced, and each change
 * of file emits fileChanged.
 */
#include "app/window/ProjectDocument.h"

#include "app/dialogs/Dialogs.h"
#include "app/paths/CleanPathText.h"
#include "app/paths/PathText.h"
#include "app/window/ProjectFileNames.h"
#include "app/window/RememberingDialogs.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFileWriter.h"

#include <QFileInfo>

namespace brindlecast::app
{

ProjectDocument::ProjectDocument(Dialogs& dialogsToUse, QObject* parent)
    : QObject(parent)
    , dialogs(dialogsToUse)
{
    setObjectName(QStringLiteral("ProjectDocument"));
}

void ProjectDocument::edit(const std::function<void(Project&)>& change)
{
    // The change runs on the current record itself and emits nothing, so callers learn of a
    // modification by asking isModified.
    change(currentRecord);
}

bool ProjectDocument::isModified()
{
    return IsProjectModified(currentRecord, savedRecord);
}

QString ProjectDocument::name() const
{
    return PathText(currentRecord.fileName);
}

bool ProjectDocument::askToSaveChanges()
{
    if (!isModified())
        return true;
    // Only Yes falls through to the save below. No lets the caller discard the changes, and Cancel
    // stops the caller.
    switch (dialogs.askYesNoCancel(tr("Do you want to save the changes you have made?"))) {
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Yes:
        break;
    }
    // The record is already current: every edit reaches it as it is made.
    const QString target = projectFile.empty() ? askFileName() : PathText(projectFile);
    // An empty target means the save dialog was cancelled, which stops the caller just as Cancel
    // does. A failed write stops it too.
    return !target.isEmpty() && saveTo(target);
}

void ProjectDocument::startNew()
{
    currentRecord = Project();
    // Clearing the file emits fileChanged before the saved record is reset. Copying the fresh
    // record into savedRecord makes the new project count as unmodified.
    setFile({});
    savedRecord.AssignFrom(currentRecord);
}

Result<LoadedProject> ProjectDocument::load(const QString& named)
{
    const QString path = CleanPathText(named);
    Result<LoadedProject> loaded = LoadProjectFile(PathBytes(path), currentRecord, savedRecord);
    if (loaded) {
        // The file opened is the project's, whatever its "name" element says: a copied or
        // moved project would otherwise be saved over the original.
        currentRecord.fileName = savedRecord.fileName = PathBytes(path);
        setFile(PathBytes(path));
    }
    // The message is shown whether or not the load succeeded, so both a refusal and a warning on
    // an accepted file reach the user.
    if (const std::string& message = LoadMessage(loaded); !message.empty())
        dialogs.showMessage(PathText(message));
    // A file that failed to load is not added to the recent projects.
    if (loaded)
        remember(path);
    return loaded;
}

bool ProjectDocument::open()
{
    if (!askToSaveChanges())
        return false;
    const QStringList chosen = askFilesToOpen(
        dialogs, ProjectFileDialog(tr("Open Project")), UserHistory::DialogFolder::Projects, false);
    if (chosen.isEmpty())
        return false;
    (void)load(chosen.first());
    return true;
}

bool ProjectDocument::openRecent(const QString& path)
{
    if (!askToSaveChanges())
        return false;
    // A vanished file is dropped from the history, and recentProjectsChanged lets the menu list it
    // no more.
    if (!QFileInfo(path).isFile()) {
        dialogs.showMessage(tr("Project File Not Found : ") + path);
        UserHistory::forgetProject(path);
        emit recentProjectsChanged();
        return false;
    }
    (void)load(path);
    return true;
}

bool ProjectDocument::save()
{
    if (projectFile.empty())
        return saveAs();
    (void)saveTo(PathText(projectFile));
    // Writing to the project's own file never gives the project a new name, so this branch always
    // returns false.
    return false;
}

bool ProjectDocument::saveAs()
{
    const QString chosen = askFileName();
    return !chosen.isEmpty() && saveTo(chosen);
}

bool ProjectDocument::saveTo(const QString& path)
{
    // The element names the file for older programs; the record takes the name only once the
    // file is written, so a failed save leaves the project as it was.
    Project named;
    // The copy carries the new name into the file while currentRecord keeps its old one until the
    // write succeeds.
    named.AssignFrom(currentRecord);
    named.fileName = PathBytes(path);
    const Result<void> written = SaveProjectFile(named.fileName, named, savedRecord);
    if (!written) {
        dialogs.showMessage(PathText(written.error().detail));
        return false;
    }
    // Only the name is copied back: the record's content is what was just written.
    currentRecord.fileName = named.fileName;
    setFile(named.fileName);
    remember(path);
    return true;
}

QString ProjectDocument::askFileName()
{
    const QString chosen = askFileToSave(
        dialogs, ProjectFileDialog(tr("Save Project As")), UserHistory::DialogFolder::Projects);
    // A cancelled dialog's empty text is returned as it is so that callers can test for it.
    // Otherwise "movie" becomes "movie.imx" after cleaning.
    return chosen.isEmpty() ? chosen : WithProjectExtension(CleanPathText(chosen));
}

void ProjectDocument::setFile(const std::string& file)
{
    projectFile = file;
    emit fileChanged();
}

void ProjectDocument::remember(const QString& path)
{
    UserHistory::rememberProject(path);
    emit recentProjectsChanged();
}

} // namespace brindlecast::app
