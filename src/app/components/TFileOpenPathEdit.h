#pragma once

#include "app/components/TEditWithButton.h"
#include "app/dialogs/Dialogs.h"

namespace brindlecast::app
{

// A path edit whose "..." button opens a file dialog, to open an existing file unless a
// subclass asks for another kind. The owner window sets the dialog's filters and default
// extension in `FileDialog` and may use `EditBox` directly. `OnChange`
// follows every change of the text (typed, pasted, written or chosen) and `OnClick` a click in
// the box; their sender is always the inner edit box.
class TFileOpenPathEdit : public TEditWithButton
{
    Q_OBJECT
public:
    FileDialogRequest FileDialog;

    virtual void TriggerOnChange(QObject* sender);
    virtual void TriggerOnClick(QObject* sender);

signals:
    void OnChange(QObject* sender);
    void OnClick(QObject* sender);

protected:
    TFileOpenPathEdit(Dialogs& dialogs, QWidget* parent);

    QString path() const { return PathText; }
    void setPath(const QString& value);
    void ButtonOnClick() override;
    // The path the dialog gives, empty when the user cancels.
    virtual QString AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request);

private:
    void EditOnChange();
    void EditOnClick();

    Dialogs& dialogs;
    QString PathText;
};

} // namespace brindlecast::app
