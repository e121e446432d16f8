#pragma once

#include "base/Result.h"
#include "imaging/GifScreen.h"
#include "imaging/RgbaImage.h"

#include <functional>
#include <string>

namespace brindlecast
{

class CompressionPool;

// One frame of a GIF as a browser shows it: the whole screen after the frame has been drawn at
// its offset over what the earlier frames left (GifAnimationComposer's rules).
struct ComposedGifVisit {
    const imaging::GifScreen& screen;
    const imaging::RgbaImage& canvas; // the screen's size; transparent where nothing is drawn
    int delay; // hundredths of a second, as stored (0 without a graphic control block)
    int number; // from 1
    bool onlyFrame; // the file holds this one frame
};

// Reads the GIF at `path` one frame at a time and hands each composed screen to `visit`, in
// order; with a pool the frames are decoded ahead on its threads (VisitGifFrames). Gives
// the number of frames read, or the error that stopped the reading (frames before it have been
// visited); a screen past the image size limits is refused before the first visit.
Result<int> VisitComposedGifFrames(const std::string& path,
    const std::function<void(const ComposedGifVisit&)>& visit, CompressionPool* pool = nullptr);

} // namespace brindlecast
