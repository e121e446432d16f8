#pragma once

#include "app/components/TFileOpenPathEdit.h"

namespace brindlecast::app
{

// The source picture of the splitter: a path edit whose dialog shows a preview of the picture.
class TImgPathEdit final : public TFileOpenPathEdit
{
    Q_OBJECT
public:
    explicit TImgPathEdit(Dialogs& fileDialogs, QWidget* parent = nullptr);

    QString ImgPath() const { return path(); }
    // Raises OnChange only when the text really changes.
    void SetImgPath(const QString& value) { setPath(value); }
};

} // namespace brindlecast::app
