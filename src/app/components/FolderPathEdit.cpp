/*
 * A folder edit whose button asks a Dialogs service for a folder, starting from the box text, and
 * writes the chosen folder back into the box.
 */
#include "app/components/FolderPathEdit.h"

#include "app/components/FolderPath.h"
#include "app/dialogs/Dialogs.h"

#include <QLineEdit>

namespace brindlecast::app
{

FolderPathEdit::FolderPathEdit(Dialogs& folderDialogs, QWidget* parent)
    : EditWithBrowseButton(parent)
    , dialogs(folderDialogs)
{
}

void FolderPathEdit::browse()
{
    const QString folder = dialogs.chooseFolder(tr("Please Select a Directory"), editBox->text());
    // An empty answer is taken as cancel, and the box keeps its text.
    if (folder.isEmpty())
        return;
    editBox->setText(FolderWithTrailingSlash(folder));
}

} // namespace brindlecast::app
