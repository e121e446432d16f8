/*
 * Rebuilds the Open Recent menu from the user's history on each refresh, one numbered action per
 * project. Choosing an action emits projectChosen with that path, and an empty history disables
 * the menu.
 */
#include "app/window/RecentProjectsMenu.h"

#include "app/window/UserHistory.h"

namespace brindlecast::app
{

RecentProjectsMenu::RecentProjectsMenu(QWidget* parent)
    : QMenu(tr("Open &Recent"), parent)
{
    setObjectName(QStringLiteral("MenuOpenRecent"));
    refresh();
}

void RecentProjectsMenu::refresh()
{
    // Clearing first drops the old actions and their connections, so nothing is listed twice.
    clear();
    const QStringList projects = UserHistory::recentProjects();
    for (int index = 0; index < projects.size(); ++index) {
        // Doubling '&' keeps a path such as "a&b.imx" from being read as a mnemonic.
        const QString shown
            = QString(projects[index]).replace(QLatin1Char('&'), QLatin1String("&&"));
        // The number is the mnemonic: the first project reads "&1 path", so the 1 key picks it.
        QAction* item = addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(shown));
        item->setData(projects[index]);
        connect(item, &QAction::triggered, this,
            [this, path = projects[index]] { emit projectChosen(path); });
    }
    setEnabled(!projects.isEmpty());
}

} // namespace brindlecast::app
