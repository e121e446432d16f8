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
        return kind == DialogFolder::Projects ? kProjectFolderKey : kImageFolderKey;
    }

    void storeRecentProjects(const QStringList& projects)
    {
        StoreSetting(kRecentProjectsKey, projects);
    }

} // namespace

QStringList RecentProjects()
{
    return StoredSetting(kRecentProjectsKey).toStringList();
}

void RememberProject(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList projects = RecentProjects();
    projects.removeAll(full);
    projects.prepend(full);
    storeRecentProjects(projects.mid(0, kRecentProjectsKept));
}

void ForgetProject(const QString& path)
{
    QStringList projects = RecentProjects();
    if (projects.removeAll(path) > 0)
        storeRecentProjects(projects);
}

QString LastFolder(DialogFolder kind)
{
    return StoredSetting(folderKey(kind)).toString();
}

void RememberFolderOf(DialogFolder kind, const QString& chosenFile)
{
    StoreSetting(folderKey(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace brindlecast::app::UserHistory
