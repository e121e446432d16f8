#pragma once

#include "base/Result.h"
#include "imaging/GifFrame.h"
#include "imaging/GifScreen.h"

#include <functional>
#include <string>

namespace brindlecast
{

class CompressionPool;

// One frame of a GIF being read, with what the modes need to name and size it.
struct GifFrameVisit {
    const imaging::GifScreen& screen;
    const imaging::GifFrame& frame;
    int number; // from 1
    bool onlyFrame; // the file holds this one frame
};

// Reads the GIF at `path` one frame at a time and hands each frame to `visit`, in file order.
// Without a pool each frame is decoded in turn, so that no more than one decoded frame is held;
// with one, a few frames ahead are decoded on its threads. Gives the number of frames read, or
// the error that stopped the reading (frames before it have been visited); the frames, the
// visits and the error are the same either way.
Result<int> VisitGifFrames(const std::string& path,
    const std::function<void(const GifFrameVisit&)>& visit, CompressionPool* pool = nullptr);

} // namespace brindlecast
