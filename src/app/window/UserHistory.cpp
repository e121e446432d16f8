/*
 * Keeps the recent-projects list and the last dialog folders in the settings file, reading the
 * stored list again on each change.
 */
#include "app/window/UserHistory.h"

#include "app/window/SettingsFile.h"
#include "app/window/SettingsKeys.h"

#include <QFileInfo>

namespace brindlecast::app::UserHistory
{
namespace
{

    const char* folderKey(DialogFolder kind)
    {
        // Any kind other than Projects shares the image folder key.
        return kind == DialogFolder::Projects ? kProjectFolderKey : kImageFolderKey;
    }

    void storeRecentProjects(const QStringList& projects)
    {
        StoreSetting(kRecentProjectsKey, projects);
    }

} // namespace

QStringList recentProjects()
{
    return StoredSetting(kRecentProjectsKey).toStringList();
}

void rememberProject(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList projects = recentProjects();
    // Removing before prepending keeps each path once: reopening the third entry moves it to the
    // front; mid caps the list at kRecentProjectsKept.
    projects.removeAll(full);
    projects.prepend(full);
    storeRecentProjects(projects.mid(0, kRecentProjectsKept));
}

void forgetProject(const QString& path)
{
    QStringList projects = recentProjects();
    // Matches the path as given, and writes only when something was removed.
    if (projects.removeAll(path) > 0)
        storeRecentProjects(projects);
}

QString lastFolder(DialogFolder kind)
{
    return StoredSetting(folderKey(kind)).toString();
}

void rememberFolderOf(DialogFolder kind, const QString& chosenFile)
{
    StoreSetting(folderKey(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace brindlecast::app::UserHistory
