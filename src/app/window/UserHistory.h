#pragma once

#include <QStringList>

namespace brindlecast::app
{

// What the program remembers of the user's work from one start to the next: the projects
// opened or saved last and the folders the file dialogs were last used in. Written to the
// user's settings at once, so that every instance and every way of ending keeps it.
namespace UserHistory
{
    inline constexpr int kRecentProjectsKept = 8;

    // Newest first, full paths.
    QStringList recentProjects();
    // Puts the project first, without a second entry for the same file, keeping the newest 8.
    void rememberProject(const QString& path);
    void forgetProject(const QString& path);

    enum class DialogFolder { Projects, Images };
    // The folder a dialog of that kind was last used in; empty before the first use.
    QString lastFolder(DialogFolder kind);
    void rememberFolderOf(DialogFolder kind, const QString& chosenFile);
} // namespace UserHistory

} // namespace brindlecast::app
