/*
 * Adds only a picture preview to the inherited open-file request.
 */
#include "app/components/TImgPathEdit.h"

namespace brindlecast::app
{

TImgPathEdit::TImgPathEdit(Dialogs& fileDialogs, QWidget* parent)
    : TFileOpenPathEdit(fileDialogs, parent)
{
    FileDialog.picturePreview = true;
}

} // namespace brindlecast::app
