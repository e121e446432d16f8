/*
 * Checks the typed name against the current folder before Qt's accept can add the default suffix.
 * A folder name moves the dialog into that folder and clears the field; anything else goes on to
 * Qt's accept.
 */
#include "app/dialogs/FolderEnteringFileDialog.h"

#include <QFileInfo>
#include <QLineEdit>

namespace brindlecast::app
{

FolderEnteringFileDialog::FolderEnteringFileDialog(QWidget* parent, const QString& caption)
    : QFileDialog(parent, caption)
{
}

void FolderEnteringFileDialog::accept()
{
    // Without this line edit, the typed text is empty, and Qt's accept runs unchanged.
    auto* typedName = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = typedName != nullptr ? typedName->text() : QString();
    // A relative name is taken in the dialog's folder; an absolute path is used as it stands.
    const QFileInfo named(directory(), typed);
    if (!typed.isEmpty() && named.isDir()) {
        setDirectory(named.absoluteFilePath());
        typedName->clear();
        return;
    }
    QFileDialog::accept();
}

} // namespace brindlecast::app
