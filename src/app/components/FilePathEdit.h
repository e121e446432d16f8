#pragma once

#include "app/components/FileOpenPathEdit.h"

namespace brindlecast::app
{

// The output movie's name in the option panel: a path edit whose dialog names a file to write,
// new or existing (asking before an existing one is replaced), and `isControlEnabled` to grey out
// the box and the button together.
class FilePathEdit final : public FileOpenPathEdit
{
    Q_OBJECT
public:
    explicit FilePathEdit(Dialogs& fileDialogs, QWidget* parent = nullptr);

    QString filePath() const { return path(); }
    // Raises changed only when the text really changes.
    void setFilePath(const QString& value) { setPath(value); }

    bool isControlEnabled() const;
    void setControlEnabled(bool enabled);

protected:
    QString askForPath(Dialogs& fileDialogs, const FileDialogRequest& request) override;
};

} // namespace brindlecast::app
