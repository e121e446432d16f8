#include "app/window/UserHistory.h"

#include "app/window/SettingsKeys.h"

#include <QFileInfo>

namespace brindlecast::app::UserHistory
{
namespace
{

    QSettings openSettings()
    {
        return QSettings(QLatin1String(kSettingsOrganisation), QLatin1String(kSettingsApplication));
    }

    const char* folderKey(DialogFolder kind)
    {
        return kind == DialogFolder::Projects ? kProjectFolderKey : kImageFolderKey;
    }

    void storeRecentProjects(const QStringList& projects)
    {
        openSettings().setValue(QLatin1String(kRecentProjectsKey), projects);
    }

} // namespace

QStringList RecentProjects()
{
    return openSettings().value(QLatin1String(kRecentProjectsKey)).toStringList();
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
    return openSettings().value(QLatin1String(folderKey(kind))).toString();
}

void RememberFolderOf(DialogFolder kind, const QString& chosenFile)
{
    openSettings().setValue(QLatin1String(folderKey(kind)), QFileInfo(chosenFile).absolutePath());
}

} // namespace brindlecast::app::UserHistory
