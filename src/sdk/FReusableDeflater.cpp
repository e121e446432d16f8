#include "sdk/FReusableDeflater.h"

#include "sdk/FCheck.h"

#include <algorithm>

namespace brindlecast
{
namespace
{

    // avail_in and avail_out are 32 bits wide: larger buffers go through in parts.
    constexpr std::size_t kPart = std::size_t { 1 } << 30;

    // Output room above this is released after use rather than kept for the next bitmap.
    constexpr std::size_t kKeptOutputBytes = std::size_t { 4 } << 20;

    // The output buffer starts at the most a small input can need, at most this, and doubles when
    // full: a large bitmap that compresses well, as most do, never takes a buffer of its own size.
    constexpr std::size_t kFirstOutputBytes = std::size_t { 64 } << 10;

} // namespace

FReusableDeflater::FReusableDeflater(int level)
    : state(level)
{
}

std::vector<U8> FReusableDeflater::Compress(std::initializer_list<std::span<const U8>> pieces)
{
    std::size_t total = 0;
    for (const auto piece : pieces)
        total += piece.size();
    z_stream& zstream = state.Restart();
    output.resize(std::max(output.size(), std::min(compressBound(total), kFirstOutputBytes)));
    zstream.next_out = output.data();
    int ret = Z_OK;
    for (const auto piece : pieces)
        ret = ret == Z_OK ? Feed(zstream, piece, Z_NO_FLUSH) : ret;
    ret = ret == Z_OK ? Feed(zstream, {}, Z_FINISH) : ret;
    F_CHECK(ret == Z_STREAM_END, "ret == Z_STREAM_END");

    std::vector<U8> compressed(output.data(), zstream.next_out);
    if (output.size() > kKeptOutputBytes)
        output = {};
    return compressed;
}

int FReusableDeflater::Feed(z_stream& zstream, std::span<const U8> input, int flush)
{
    // With nothing to add and no flush, deflate would report that it cannot progress.
    if (input.empty() && flush == Z_NO_FLUSH)
        return Z_OK;
    int ret = Z_OK;
    do {
        const std::size_t part = std::min(input.size(), kPart);
        zstream.next_in = const_cast<U8*>(input.data());
        zstream.avail_in = static_cast<uInt>(part);
        input = input.subspan(part);
        const int mode = input.empty() ? flush : Z_NO_FLUSH;
        do {
            zstream.avail_out = static_cast<uInt>(std::min(Room(zstream), kPart));
            ret = deflate(&zstream, mode);
        } while (ret == Z_OK && (zstream.avail_in > 0 || mode == Z_FINISH));
    } while (ret == Z_OK && !input.empty());
    return ret;
}

std::size_t FReusableDeflater::Room(z_stream& zstream)
{
    // zlib's bytes do not depend on how the output room is handed out.
    const auto used = static_cast<std::size_t>(zstream.next_out - output.data());
    if (used == output.size()) {
        output.resize(2 * output.size());
        zstream.next_out = output.data() + used;
    }
    return output.size() - used;
}

} // namespace brindlecast
