/*
 * Wraps the Dialogs file pickers so each dialog opens in the folder last used for its kind. Each
 * remembers the folder of what was chosen, and a cancelled dialog leaves the history unchanged.
 */
#include "app/window/RememberingDialogs.h"

namespace brindlecast::app
{

QString askFileToSave(Dialogs& dialogs, FileDialogRequest request, UserHistory::DialogFolder folder)
{
    request.directory = UserHistory::lastFolder(folder);
    const QString chosen = dialogs.saveFile(request);
    if (!chosen.isEmpty())
        UserHistory::rememberFolderOf(folder, chosen);
    return chosen;
}

QStringList askFilesToOpen(
    Dialogs& dialogs, FileDialogRequest request, UserHistory::DialogFolder folder, bool multiple)
{
    request.directory = UserHistory::lastFolder(folder);
    const QStringList chosen = dialogs.openFiles(request, multiple);
    // With several files chosen, only the first one's folder is remembered.
    if (!chosen.isEmpty())
        UserHistory::rememberFolderOf(folder, chosen.constFirst());
    return chosen;
}

} // namespace brindlecast::app
