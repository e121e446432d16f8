#include "app/window/TFormMain.h"

#include <QListWidget>

namespace brindlecast::app
{

void TFormMain::AddImageFile(const QString& path)
{
    ListBoxImageList->addItem(path);
    EditFrameRateChange();
}

} // namespace brindlecast::app
