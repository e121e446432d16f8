#include "app/components/ImagePathEdit.h"

namespace brindlecast::app
{

ImagePathEdit::ImagePathEdit(Dialogs& fileDialogs, QWidget* parent)
    : FileOpenPathEdit(fileDialogs, parent)
{
    FileDialog.picturePreview = true;
}

} // namespace brindlecast::app
