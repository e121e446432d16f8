#pragma once

#include "app/components/FileOpenPathEdit.h"

namespace brindlecast::app
{

// The source picture of the splitter: a path edit whose dialog shows a preview of the picture.
class ImagePathEdit final : public FileOpenPathEdit
{
    Q_OBJECT
public:
    explicit ImagePathEdit(Dialogs& fileDialogs, QWidget* parent = nullptr);

    QString imagePath() const { return path(); }
    // Raises changed only when the text really changes.
    void setImagePath(const QString& value) { setPath(value); }
};

} // namespace brindlecast::app
