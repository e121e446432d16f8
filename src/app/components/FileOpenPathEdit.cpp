#include "app/components/FileOpenPathEdit.h"

#include "app/components/ClickNotifier.h"

#include <QLineEdit>

namespace brindlecast::app
{

FileOpenPathEdit::FileOpenPathEdit(Dialogs& fileDialogs, QWidget* parent)
    : EditWithBrowseButton(parent)
    , dialogs(fileDialogs)
{
    FileDialog.caption = QStringLiteral("Open");
    connect(EditBox, &QLineEdit::textChanged, this, &FileOpenPathEdit::onTextChanged);
    ClickNotifier::attach(EditBox, [this] { onBoxClicked(); });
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
    PathText = value;
    EditBox->setText(value);
}

void FileOpenPathEdit::browse()
{
    FileDialogRequest request = FileDialog;
    // Open where the current path points, a convenience the text already carries.
    if (request.fileName.isEmpty())
        request.fileName = EditBox->text();
    // In front of the window that holds the edit, whichever that is.
    request.parent = window();
    const QString chosen = AskForPath(dialogs, request);
    if (!chosen.isEmpty())
        EditBox->setText(chosen);
}

QString FileOpenPathEdit::AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    return fileDialogs.openFiles(request, false).value(0);
}

void FileOpenPathEdit::onTextChanged()
{
    PathText = EditBox->text();
    notifyChanged(EditBox);
}

void FileOpenPathEdit::onBoxClicked()
{
    notifyClicked(EditBox);
}

} // namespace brindlecast::app
