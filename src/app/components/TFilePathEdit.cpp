#include "app/components/TFilePathEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace brindlecast::app
{

TFilePathEdit::TFilePathEdit(Dialogs& fileDialogs, QWidget* parent)
    : TFileOpenPathEdit(fileDialogs, parent)
{
    FileDialog.caption = QStringLiteral("Save As");
}

QString TFilePathEdit::AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    return fileDialogs.saveFile(request);
}

bool TFilePathEdit::CNTEnabled() const
{
    return isEnabledTo(parentWidget());
}

// The children follow their parent's state by themselves; enabling them here as well keeps
// them in step should anything have disabled one of them alone.
void TFilePathEdit::SetCNTEnabled(bool enabled)
{
    EditBox->setEnabled(enabled);
    BrowseButton->setEnabled(enabled);
    setEnabled(enabled);
}

} // namespace brindlecast::app
