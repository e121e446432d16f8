#include "app/window/ProjectDocument.h"

#include "app/dialogs/Dialogs.h"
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
    switch (dialogs.askYesNoCancel(tr("Do you want to save the changes you have made?"))) {
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Yes:
        break;
    }
    // The record is already current: every edit reaches it as it is made.
    if (!HasProjectFile(currentRecord.fileName)) {
        const QString chosen = askFileName();
        if (chosen.isEmpty())
            return false;
        currentRecord.fileName = PathBytes(chosen);
    }
    return saveTo(name());
}

void ProjectDocument::startNew()
{
    currentRecord = Project();
    setFile({});
    savedRecord.AssignFrom(currentRecord);
}

Result<LoadedProject> ProjectDocument::load(const QString& path)
{
    Result<LoadedProject> loaded = LoadProjectFile(PathBytes(path), currentRecord, savedRecord);
    if (loaded)
        setFile(PathBytes(path));
    if (const std::string& message = LoadMessage(loaded); !message.empty())
        dialogs.showMessage(PathText(message));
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
    if (!HasProjectFile(currentRecord.fileName))
        return saveAs();
    (void)saveTo(name());
    return false;
}

bool ProjectDocument::saveAs()
{
    const QString chosen = askFileName();
    if (chosen.isEmpty())
        return false;
    currentRecord.fileName = PathBytes(chosen);
    (void)saveTo(chosen);
    return true;
}

bool ProjectDocument::saveTo(const QString& path)
{
    const Result<void> written = SaveProjectFile(PathBytes(path), currentRecord, savedRecord);
    if (!written) {
        dialogs.showMessage(PathText(written.error().detail));
        return false;
    }
    setFile(PathBytes(path));
    remember(path);
    return true;
}

QString ProjectDocument::askFileName()
{
    const QString chosen = askFileToSave(
        dialogs, ProjectFileDialog(tr("Save Project As")), UserHistory::DialogFolder::Projects);
    return chosen.isEmpty() ? chosen : WithProjectExtension(chosen);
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
