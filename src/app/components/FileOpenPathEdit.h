#pragma once

#include "app/components/EditWithBrowseButton.h"
#include "app/dialogs/Dialogs.h"

namespace brindlecast::app
{

// A path edit whose "..." button opens a file dialog, to open an existing file unless a
// subclass asks for another kind. The owner window sets the dialog's filters and default
// extension in `fileDialog` and may use `editBox` directly. `changed`
// follows every change of the text (typed, pasted, written or chosen) and `clicked` a click in
// the box; their sender is always the inner edit box.
class FileOpenPathEdit : public EditWithBrowseButton
{
    Q_OBJECT
public:
    FileDialogRequest fileDialog;

    virtual void notifyChanged(QObject* sender);
    virtual void notifyClicked(QObject* sender);

signals:
    void changed(QObject* sender);
    void clicked(QObject* sender);

protected:
    FileOpenPathEdit(Dialogs& dialogs, QWidget* parent);

    QString path() const { return pathText; }
    void setPath(const QString& value);
    void browse() override;
    // The path the dialog gives, empty when the user cancels.
    virtual QString askForPath(Dialogs& fileDialogs, const FileDialogRequest& request);

private:
    void onTextChanged();
    void onBoxClicked();

    Dialogs& dialogs;
    QString pathText;
};

} // namespace brindlecast::app
