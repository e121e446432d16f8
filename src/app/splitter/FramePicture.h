#pragma once

#include "imaging/GifFrame.h"

#include <QImage>

namespace brindlecast::app
{

// One frame alone at its own size, as a tile shows it: an indexed picture (a quarter of the
// memory of full colour, which matters for hundreds of large frames) whose transparent index
// and indices past the colour table are transparent. A null picture for a frame without one.
QImage FramePicture(const imaging::GifFrame& frame, const imaging::GifColorMap& globalColorMap);

} // namespace brindlecast::app
