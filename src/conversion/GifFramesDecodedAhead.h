#pragma once

#include "base/Result.h"
#include "conversion/GifFrameVisitor.h"

#include <functional>

namespace brindlecast
{

class CompressionPool;

namespace imaging
{
    class GifFrameReader;
}

// Visits the frames of `reader` in file order, as VisitGifFrames does, while the frames after
// the one visited are decoded on the pool's threads: a few frames ahead, their rasters held
// within the pool's job window and byte budget, so that memory stays the same however many
// frames the file has. Frames after one that fails are never visited.
Result<int> VisitGifFramesDecodedAhead(imaging::GifFrameReader& reader, CompressionPool& pool,
    const std::function<void(const GifFrameVisit&)>& visit);

} // namespace brindlecast
