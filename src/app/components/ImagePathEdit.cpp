/*
 * Turns on the picture preview in the dialog request of an open-file path edit.
 */
#include "app/components/ImagePathEdit.h"

namespace brindlecast::app
{

ImagePathEdit::ImagePathEdit(Dialogs& fileDialogs, QWidget* parent)
    : FileOpenPathEdit(fileDialogs, parent)
{
    fileDialog.picturePreview = true;
}

} // namespace brindlecast::app
