#include "app/components/FilePathEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

FilePathEdit::FilePathEdit(Dialogs& fileDialogs, QWidget* parent)
    : FileOpenPathEdit(fileDialogs, parent)
{
    fileDialog.caption = tr("Save As");
}

QString FilePathEdit::askForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    return fileDialogs.saveFile(request);
}

bool FilePathEdit::isControlEnabled() const
{
    return isEnabledTo(parentWidget());
}

// The children follow their parent's state by themselves; enabling them here as well keeps
// them in step should anything have disabled one of them alone.
void FilePathEdit::setControlEnabled(bool enabled)
{
    editBox->setEnabled(enabled);
    browseButton->setEnabled(enabled);
    setEnabled(enabled);
}

} // namespace brindlecast::app
