/*
 * Decodes a PNG held in memory into an RgbaImage with libspng. The context is owned by a
 * unique_ptr that frees it on every return. Limits on image side and chunk sizes are set before
 * the buffer is attached, and the header is checked against imageSizeProblem before the output
 * buffer is sized and filled. A 16-bit picture is decoded as RGBA16 and narrowed to 8 bits
 * afterwards.
 */
#include "imaging/PngDecoder.h"

#include "imaging/ImageLimits.h"

#include <cstring>
#include <memory>
#include <spng.h>

namespace brindlecast::imaging
{
namespace
{

    // Ancillary chunks a decoder keeps in memory; a hostile file cannot make it hold more.
    constexpr std::size_t kLargestChunk = 16 * 1024 * 1024;
    // kLargestChunk caps any single ancillary chunk, while this caps the total of such chunks that
    // the decoder keeps.
    constexpr std::size_t kLargestChunkCache = 64 * 1024 * 1024;

    struct ContextFree {
        void operator()(spng_ctx* context) const { spng_ctx_free(context); }
    };
    using Context = std::unique_ptr<spng_ctx, ContextFree>;

    Error Failure(const std::string& name, const char* what, int code)
    {
        return Error { ErrorCode::ImageDamaged, name + ": " + what + ": " + spng_strerror(code) };
    }

    std::uint8_t Rounded(std::uint16_t sample)
    {
        // Rounds to the nearest 8-bit value: 65535 gives 255, and 32896 gives (32896 × 255 +
        // 32767) / 65535 = 128; the largest product still fits in unsigned.
        return static_cast<std::uint8_t>((sample * 255U + 32767U) / 65535U);
    }

} // namespace

Result<RgbaImage> DecodePng(std::span<const std::uint8_t> stream, const std::string& name)
{
    Context context(spng_ctx_new(0));
    if (!context)
        return Error { ErrorCode::OutOfMemory,
            name + ": " + std::string(ErrorText(ErrorCode::OutOfMemory)) };
    // The limits are set before the buffer is attached, so the header read already applies them.
    spng_set_image_limits(context.get(), kMaxImageSide, kMaxImageSide);
    spng_set_chunk_limits(context.get(), kLargestChunk, kLargestChunkCache);
    if (int code = spng_set_png_buffer(context.get(), stream.data(), stream.size()))
        return Failure(name, "cannot read the PNG", code);
    spng_ihdr header {};
    if (int code = spng_get_ihdr(context.get(), &header))
        return Failure(name, "cannot read the PNG header", code);
    // The program's own size limits are checked as well, before the pixel buffer below is
    // allocated.
    if (auto problem = imageSizeProblem(header.width, header.height))
        return Error { ErrorCode::ImageRefused, name + ": " + *problem };

    const bool wide = header.bit_depth == 16;
    const int format = wide ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8;
    std::size_t size = 0;
    if (int code = spng_decoded_image_size(context.get(), format, &size))
        return Failure(name, "cannot decode the PNG", code);
    std::vector<std::uint8_t> decoded(size);
    // SPNG_DECODE_TRNS turns palette or colour-key transparency from tRNS into alpha values.
    if (int code = spng_decode_image(context.get(), decoded.data(), size, format, SPNG_DECODE_TRNS))
        return Failure(name, "cannot decode the PNG", code);

    RgbaImage image { static_cast<int>(header.width), static_cast<int>(header.height), {} };
    if (!wide) {
        image.pixels = std::move(decoded);
        return image;
    }
    // Each two-byte sample becomes one byte, so the 8-bit buffer is half the decoded size.
    image.pixels.resize(size / 2);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        std::uint16_t sample = 0;
        // memcpy reads the sample without an unaligned 16-bit access into the byte buffer.
        std::memcpy(&sample, &decoded[2 * i], 2);
        image.pixels[i] = Rounded(sample);
    }
    return image;
}

} // namespace brindlecast::imaging
