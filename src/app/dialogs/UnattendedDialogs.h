#pragma once

#include "app/dialogs/Dialogs.h"

#include <ostream>

namespace brindlecast::app
{

// The dialogs of a run nobody watches: every message and question is written to the stream
// (standard error), and no question waits. Confirmations are refused, the save question is
// answered No and file, colour and folder dialogs are cancelled, so nothing is written or
// removed that nobody asked for.
class UnattendedDialogs final : public Dialogs
{
public:
    explicit UnattendedDialogs(std::ostream& out);

    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    SaveAnswer askYesNoCancel(const QString& text) override;
    QStringList openFiles(const FileDialogRequest& request, bool multiple) override;
    QString saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    QString chooseFolder(const QString& caption, const QString& start) override;

private:
    void write(const QString& text);

    std::ostream& out;
};

} // namespace brindlecast::app
