/*
 * Compresses inputs into zlib streams, choosing by size: up to 16 KiB through the kept zlib state,
 * larger through the libdeflate compressor into a buffer sized from its bound. The join and output
 * buffers persist between calls and are dropped once past 4 MiB; each result is copied out at
 * exactly its compressed length.
 */
#include "swfwrite/WholeBufferDeflater.h"

#include "swfwrite/WriterCheck.h"

#include <algorithm>
#include <libdeflate.h>
#include <new>

namespace brindlecast
{
namespace
{

    // Buffers above this are released after use rather than kept for the next bitmap.
    constexpr std::size_t kKeptBytes = std::size_t { 4 } << 20;

    // Inputs up to this size go through zlib.
    constexpr std::size_t kSmallInput = std::size_t { 16 } << 10;

    // A larger input is first tried with a quarter of its worst-case output: most large bitmaps
    // compress far better, and so never take a second buffer of their own size.
    constexpr std::size_t kFirstTryDivisor = 4;

    void ReleaseIfLarge(std::vector<U8>& buffer)
    {
        if (buffer.capacity() > kKeptBytes)
            std::vector<U8>().swap(buffer);
    }

} // namespace

// A failed compressor allocation throws std::bad_alloc, so no object holds a null compressor.
WholeBufferDeflater::WholeBufferDeflater(int level)
    : compressor(libdeflate_alloc_compressor(level))
    , smallInputs(Z_DEFAULT_COMPRESSION, kDefaultMemoryLevel, kZlibFormat)
{
    if (compressor == nullptr)
        throw std::bad_alloc();
}

void WholeBufferDeflater::CompressorFree::operator()(libdeflate_compressor* compressor) const
{
    libdeflate_free_compressor(compressor);
}

std::vector<U8> WholeBufferDeflater::Compress(std::initializer_list<std::span<const U8>> pieces)
{
    const std::span<const U8> input = Joined(pieces);
    if (input.size() <= kSmallInput)
        return CompressSmall(input);
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), input.size());
    std::vector<U8> compressed;
    // Only inputs over 4 MiB try the quarter room first; libdeflate returns 0 when the output does
    // not fit, giving an empty vector and the full-bound retry. An 8 MiB input first gets about 2
    // MiB.
    if (input.size() > kKeptBytes)
        compressed = CompressInto(input, bound / kFirstTryDivisor);
    if (compressed.empty())
        compressed = CompressInto(input, bound);
    WRITER_CHECK(!compressed.empty(), "libdeflate_zlib_compress within its bound");
    ReleaseIfLarge(joined);
    ReleaseIfLarge(output);
    return compressed;
}

std::span<const U8> WholeBufferDeflater::Joined(std::initializer_list<std::span<const U8>> pieces)
{
    // With at most one non-empty piece, that piece is used in place without a copy; otherwise the
    // span points into joined, valid until the next call. All pieces empty give an empty span,
    // compressed as an empty zlib stream.
    const auto filled = std::count_if(
        pieces.begin(), pieces.end(), [](std::span<const U8> piece) { return !piece.empty(); });
    if (filled <= 1) {
        for (const auto piece : pieces)
            if (!piece.empty())
                return piece;
        return {};
    }
    joined.clear();
    for (const auto piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

std::vector<U8> WholeBufferDeflater::CompressInto(std::span<const U8> input, std::size_t room)
{
    // resize keeps capacity, so a later call of equal or smaller room reuses the allocation.
    output.resize(room);
    const std::size_t produced = libdeflate_zlib_compress(
        compressor.get(), input.data(), input.size(), output.data(), output.size());
    return std::vector<U8>(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(produced));
}

std::vector<U8> WholeBufferDeflater::CompressSmall(std::span<const U8> input)
{
    z_stream& zstream = smallInputs.Restart();
    // deflateBound sizes output so that one Z_FINISH call completes the stream, which the check
    // then requires.
    output.resize(deflateBound(&zstream, input.size()));
    zstream.next_in = const_cast<U8*>(input.data());
    zstream.avail_in = static_cast<uInt>(input.size());
    zstream.next_out = output.data();
    zstream.avail_out = static_cast<uInt>(output.size());
    const int ret = deflate(&zstream, Z_FINISH);
    WRITER_CHECK(ret == Z_STREAM_END, "ret == Z_STREAM_END");
    return std::vector<U8>(output.data(), zstream.next_out);
}

} // namespace brindlecast
