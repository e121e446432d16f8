#pragma once

#include <QIcon>

namespace brindlecast::app
{

// The splitter window's own icon: a strip of film cut into single pictures.
QIcon SplitterIcon();

} // namespace brindlecast::app
