#pragma once

#include "app/components/FileOpenPathEdit.h"

namespace brindlecast::app
{

// The output movie's name in the option panel: a path edit whose dialog names a file to write,
// new or existing (asking before an existing one is replaced), and `CNTEnabled` to grey out the
// box and the button together.
class FilePathEdit final : public FileOpenPathEdit
{
    Q_OBJECT
public:
    explicit FilePathEdit(Dialogs& fileDialogs, QWidget* parent = nullptr);

    QString FilePath() const { return path(); }
    // Raises changed only when the text really changes.
    void SetFilePath(const QString& value) { setPath(value); }

    bool CNTEnabled() const;
    void SetCNTEnabled(bool enabled);

protected:
    QString AskForPath(Dialogs& fileDialogs, const FileDialogRequest& request) override;
};

} // namespace brindlecast::app
