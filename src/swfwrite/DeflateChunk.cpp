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

    // A piece's output, growing as deflate fills it.
    class PieceOutput
    {
    public:
        explicit PieceOutput(z_stream& zstream_)
            : zstream(zstream_)
            , output(kFirstOutputBytes)
        {
            GiveRoom();
        }

        // Calls `step` until it says it is done, with more room each time it filled what it had.
        template <typename Step> void Run(Step step)
        {
            for (;;) {
                const bool done = step();
                produced = static_cast<std::size_t>(zstream.next_out - output.data());
                if (done)
                    return;
                if (produced == output.size())
                    output.resize(2 * output.size());
                GiveRoom();
            }
        }

        std::vector<U8> Take()
        {
            output.resize(produced);
            return std::move(output);
        }

    private:
        void GiveRoom()
        {
            zstream.next_out = output.data() + produced;
            zstream.avail_out = static_cast<uInt>(
                std::min<std::size_t>(output.size() - produced, std::numeric_limits<uInt>::max()));
        }

        z_stream& zstream;
        std::vector<U8> output;
        std::size_t produced = 0;
    };

    void UseStrategy(z_stream& zstream, PieceOutput& output, int strategy)
    {
        // A change ends the block so far, which may need more room.
        output.Run([&] {
            const int ret = deflateParams(&zstream, kMovieStreamSetting.level, strategy);
            WRITER_CHECK(ret == Z_OK || ret == Z_BUF_ERROR, "deflateParams progresses");
            return ret == Z_OK;
        });
    }

    void Compress(z_stream& zstream, PieceOutput& output, std::span<const U8> bytes, int strategy)
    {
        if (bytes.empty())
            return;
        UseStrategy(zstream, output, strategy);
        zstream.next_in = const_cast<U8*>(bytes.data());
        zstream.avail_in = static_cast<uInt>(bytes.size());
        output.Run([&] {
            const int ret = deflate(&zstream, Z_NO_FLUSH);
            WRITER_CHECK(ret == Z_OK || ret == Z_BUF_ERROR, "deflate progresses");
            return zstream.avail_in == 0;
        });
    }

} // namespace

std::vector<U8> DeflateChunk(std::span<const U8> dictionary, std::span<const U8> data,
    std::span<const HuffmanStretch> huffmanOnly, bool last)
{
    WRITER_CHECK(
        dictionary.size() <= kDeflateWindow && data.size() <= std::numeric_limits<uInt>::max(),
        "dictionary <= 32 KB && data fits avail_in");
    thread_local DeflateState state(
        kMovieStreamSetting.level, kMovieStreamSetting.memoryLevel, kRawDeflate);
    z_stream& zstream = state.Restart();
    PieceOutput output(zstream);
    // Whatever this thread compressed before, the piece starts from the same setting, so that
    // its bytes do not depend on which thread took it.
    UseStrategy(zstream, output, Z_DEFAULT_STRATEGY);
    if (!dictionary.empty()) {
        const int ret = deflateSetDictionary(
            &zstream, dictionary.data(), static_cast<uInt>(dictionary.size()));
        WRITER_CHECK(ret == Z_OK, "deflateSetDictionary == Z_OK");
    }
    std::size_t done = 0;
    for (const HuffmanStretch& stretch : huffmanOnly) {
        WRITER_CHECK(stretch.offset >= done && stretch.length <= data.size() - stretch.offset,
            "stretches in order inside the data");
        Compress(zstream, output, data.subspan(done, stretch.offset - done), Z_DEFAULT_STRATEGY);
        Compress(zstream, output, data.subspan(stretch.offset, stretch.length), Z_HUFFMAN_ONLY);
        done = stretch.offset + stretch.length;
    }
    Compress(zstream, output, data.subspan(done), Z_DEFAULT_STRATEGY);
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    output.Run([&] {
        const int ret = deflate(&zstream, flush);
        WRITER_CHECK(
            ret == Z_OK || ret == Z_STREAM_END || ret == Z_BUF_ERROR, "deflate progresses");
        // Done once the flush is complete: the final block written, or room left over.
        return last ? ret == Z_STREAM_END : zstream.avail_out > 0;
    });
    return output.Take();
}

} // namespace brindlecast
