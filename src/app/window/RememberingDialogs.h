#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/window/UserHistory.h"

namespace brindlecast::app
{

// File dialogs that open in the folder their kind was last used in and remember the folder
// chosen. Empty when cancelled.
QString askFileToSave(
    Dialogs& dialogs, FileDialogRequest request, UserHistory::DialogFolder folder);
QStringList askFilesToOpen(
    Dialogs& dialogs, FileDialogRequest request, UserHistory::DialogFolder folder, bool multiple);

} // namespace brindlecast::app
