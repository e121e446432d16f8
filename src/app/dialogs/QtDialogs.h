#pragma once

#include "app/dialogs/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace brindlecast::app
{

// The dialogs a person answers: Qt's message boxes and file, colour and folder dialogs. Each
// belongs to the window that asks (a file dialog's parent, else the modal window that is up,
// else the owner given), so it comes up in front of that window, never behind it.
class QtDialogs final : public Dialogs
{
public:
    explicit QtDialogs(QWidget* owner = nullptr);
    void setOwner(QWidget* owner);

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    SaveAnswer askYesNoCancel(const QString& text) override;
    QStringList openFiles(const FileDialogRequest& request, bool multiple) override;
    QString saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    QString chooseFolder(const QString& caption, const QString& start) override;

private:
    QWidget* windowFor(QWidget* requested) const;

    QPointer<QWidget> owner;
};

} // namespace brindlecast::app
