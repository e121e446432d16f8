/*
 * Opens the GIF and visits its frames, either in turn here or decoded ahead on the pool.
 */
#include "conversion/GifFrameVisitor.h"

#include "conversion/GifFramesDecodedAhead.h"
#include "imaging/GifFrameReader.h"
#include "swfwrite/CompressionPool.h"

namespace brindlecast
{

Result<int> VisitGifFrames(const std::string& path,
    const std::function<void(const GifFrameVisit&)>& visit, CompressionPool* pool)
{
    auto reader = imaging::GifFrameReader::open(path);
    if (!reader)
        return reader.error();
    // A pool without threads takes the sequential path below.
    if (pool != nullptr && pool->Threads() > 0)
        return VisitGifFramesDecodedAhead(reader.value(), *pool, visit);
    int number = 0;
    while (true) {
        auto frame = reader.value().next();
        if (!frame)
            return frame.error();
        // A null frame marks the file's end; number is then the count visited.
        if (!frame.value())
            return number;
        ++number;
        // Checked before the visit so onlyFrame is known; an unreadable next record stops the
        // reading before this frame is visited.
        auto more = reader.value().hasNext();
        if (!more)
            return more.error();
        visit({ reader.value().screen(), *frame.value(), number, number == 1 && !more.value() });
    }
}

} // namespace brindlecast
