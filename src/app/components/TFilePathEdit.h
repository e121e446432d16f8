#pragma once

#include "app/components/TFileOpenPathEdit.h"

namespace brindlecast::app
{

// The output movie's name in the option panel: a path edit with a file open dialog, and
// `CNTEnabled` to grey out the box and the button together.
class TFilePathEdit final : public TFileOpenPathEdit
{
    Q_OBJECT
public:
    explicit TFilePathEdit(Dialogs& fileDialogs, QWidget* parent = nullptr);

    QString FilePath() const { return path(); }
    // Raises OnChange only when the text really changes.
    void SetFilePath(const QString& value) { setPath(value); }

    bool CNTEnabled() const;
    void SetCNTEnabled(bool enabled);
};

} // namespace brindlecast::app
