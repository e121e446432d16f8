#include "app/components/FilePathEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

FilePathEdit::FilePathEdit(Dialogs& fileDialogs, QWidget* parent)
    : FileOpenPathEdit(fileDialogs, parent)
{
    FileDialog.caption = QStringLiteral("Save As");
}

QString FilePathEdit::AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    return fileDialogs.saveFile(request);
}

bool FilePathEdit::CNTEnabled() const
{
    return isEnabledTo(parentWidget());
}

// The children follow their parent's state by themselves; enabling them here as well keeps
// them in step should anything have disabled one of them alone.
void FilePathEdit::SetCNTEnabled(bool enabled)
{
    EditBox->setEnabled(enabled);
    BrowseButton->setEnabled(enabled);
    setEnabled(enabled);
}

} // namespace brindlecast::app
