/*
 * Makes the edit-with-button a file path edit. The button copies FileDialog into a request and
 * asks the virtual AskForPath for one path. A non-empty answer is written into the box. Each text
 * change updates the stored path and is passed on as OnChange, with the box as sender.
 */
#include "app/components/TFileOpenPathEdit.h"

#include "app/components/ClickNotifier.h"

#include <QLineEdit>

namespace brindlecast::app
{

TFileOpenPathEdit::TFileOpenPathEdit(Dialogs& fileDialogs, QWidget* parent)
    : TEditWithButton(parent)
    , dialogs(fileDialogs)
{
    FileDialog.caption = QStringLiteral("Open");
    connect(EditBox, &QLineEdit::textChanged, this, &TFileOpenPathEdit::EditOnChange);
    ClickNotifier::attach(EditBox, [this] { EditOnClick(); });
}

void TFileOpenPathEdit::TriggerOnChange(QObject* sender)
{
    emit OnChange(sender);
}

void TFileOpenPathEdit::TriggerOnClick(QObject* sender)
{
    emit OnClick(sender);
}

void TFileOpenPathEdit::setPath(const QString& value)
{
    PathText = value;
    EditBox->setText(value);
}

void TFileOpenPathEdit::ButtonOnClick()
{
    // A copy, so filling in the file name and parent leaves the owner's FileDialog unchanged for
    // the next click.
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

QString TFileOpenPathEdit::AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request)
{
    // Only the first of the returned paths; value(0) gives an empty string when the list is empty.
    return fileDialogs.openFiles(request, false).value(0);
}

void TFileOpenPathEdit::EditOnChange()
{
    PathText = EditBox->text();
    TriggerOnChange(EditBox);
}

void TFileOpenPathEdit::EditOnClick()
{
    TriggerOnClick(EditBox);
}

} // namespace brindlecast::app
