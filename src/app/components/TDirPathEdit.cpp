/*
 * Turns the edit-with-button into a folder picker: a click asks the dialogs for a folder, starting
 * from the box's text, and writes the choice back with a trailing slash.
 */
#include "app/components/TDirPathEdit.h"

#include "app/components/FolderPath.h"
#include "app/dialogs/Dialogs.h"

#include <QLineEdit>

namespace brindlecast::app
{

TDirPathEdit::TDirPathEdit(Dialogs& folderDialogs, QWidget* parent)
    : TEditWithButton(parent)
    , dialogs(folderDialogs)
{
}

void TDirPathEdit::ButtonOnClick()
{
    const QString folder
        = dialogs.chooseFolder(QStringLiteral("Please Select a Directory"), EditBox->text());
    // An empty answer leaves the box's text as it was.
    if (folder.isEmpty())
        return;
    EditBox->setText(FolderWithTrailingSlash(folder));
}

} // namespace brindlecast::app
