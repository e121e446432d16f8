#include "swfwrite/DeflateChunk.h"

#include "swfwrite/DeflateState.h"
#include "swfwrite/WriterCheck.h"

#include <algorithm>
#include <limits>

namespace brindlecast
{
namespace
{

    // The output starts this large, the buffer a movie's output has always gone through, and
    // doubles when full, so a piece that compresses well never takes a buffer of its own size.
    constexpr std::size_t kFirstOutputBytes = 32000;

} // namespace

std::vector<U8> DeflateChunk(std::span<const U8> dictionary, std::span<const U8> data, bool last)
{
    WRITER_CHECK(
        dictionary.size() <= kDeflateWindow && data.size() <= std::numeric_limits<uInt>::max(),
        "dictionary <= 32 KB && data fits avail_in");
    thread_local DeflateState state(9, kRawDeflate);
    z_stream& zstream = state.Restart();
    if (!dictionary.empty()) {
        const int ret = deflateSetDictionary(
            &zstream, dictionary.data(), static_cast<uInt>(dictionary.size()));
        WRITER_CHECK(ret == Z_OK, "deflateSetDictionary == Z_OK");
    }
    zstream.next_in = const_cast<U8*>(data.data());
    zstream.avail_in = static_cast<uInt>(data.size());
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    std::vector<U8> output(kFirstOutputBytes);
    std::size_t produced = 0;
    for (;;) {
        zstream.next_out = output.data() + produced;
        zstream.avail_out = static_cast<uInt>(
            std::min<std::size_t>(output.size() - produced, std::numeric_limits<uInt>::max()));
        const int ret = deflate(&zstream, flush);
        WRITER_CHECK(
            ret == Z_OK || ret == Z_STREAM_END || ret == Z_BUF_ERROR, "deflate progresses");
        produced = static_cast<std::size_t>(zstream.next_out - output.data());
        // Done once the flush is complete: the final block written, or room left over.
        if (last ? ret == Z_STREAM_END : zstream.avail_out > 0)
            break;
        if (produced == output.size())
            output.resize(2 * output.size());
    }
    output.resize(produced);
    return output;
}

} // namespace brindlecast
