/*
 * A path edit whose browse button asks a Dialogs service for a file to open. Typing, pasting,
 * setPath and a chosen file all change the box text, and each change passes through onTextChanged,
 * which updates the stored path and emits changed. Clicks in the box are turned into clicked by a
 * ClickNotifier.
 */
#include "app/components/FileOpenPathEdit.h"

#include "app/components/ClickNotifier.h"

#include <QLineEdit>

namespace brindlecast::app
{

FileOpenPathEdit::FileOpenPathEdit(Dialogs& fileDialogs, QWidget* parent)
    : EditWithBrowseButton(parent)
    , dialogs(fileDialogs)
{
    fileDialog.caption = tr("Open");
    // textChanged also fires for setText, so paths written by code or chosen in the dialog are
    // reported as well.
    connect(editBox, &QLineEdit::textChanged, this, &FileOpenPathEdit::onTextChanged);
    ClickNotifier::attach(editBox, [this] { onBoxClicked(); });
}

void FileOpenPathEdit::notifyChanged(QObject* sender)
{
    emit changed(sender);
}

void FileOpenPathEdit::notifyClicked(QObject* sender)
{
    emit clicked(sender);
}

void FileOpenPathEdit::setPath(const QString& value)
{
    pathText = value;
    editBox->setText(value);
}

void FileOpenPathEdit::browse()
{
    FileDialogRequest request = fileDialog;
    // Open where the current path points, a convenience the text already carries.
    if (request.fileName.isEmpty())
        request.fileName = editBox->text();
    // In front of the window that holds the edit, whichever that is.
    request.parent = window();
    const QString chosen = askForPath(dialogs, request);
    // An empty result means the dialog was cancelled, and the box keeps its text.
    if (!chosen.isEmpty())
        editBox->setText(chosen);
}

QString FileOpenPathEdit::askForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    // Only the first name is used; QList::value gives an empty string when the list is empty.
    return fileDialogs.openFiles(request, false).value(0);
}

void FileOpenPathEdit::onTextChanged()
{
    pathText = editBox->text();
    notifyChanged(editBox);
}

void FileOpenPathEdit::onBoxClicked()
{
    notifyClicked(editBox);
}

} // namespace brindlecast::app
