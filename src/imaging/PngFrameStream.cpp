/*
 * Builds a standalone PNG stream for one APNG frame, so that an ordinary PNG decoder can decode
 * it. The stream begins with the signature and the picture's IHDR, with the frame's width and
 * height written over its first eight bytes. PLTE and tRNS follow when present, then the frame's
 * data chunks rewritten as IDAT, then an empty IEND. Each chunk gets a CRC computed with zlib.
 */
#include "imaging/PngFrameStream.h"

#include <zlib.h>

namespace brindlecast::imaging
{
namespace
{

    void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    void AppendChunk(
        std::vector<std::uint8_t>& out, std::uint32_t type, std::span<const std::uint8_t> data)
    {
        AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
        // The CRC covers the type and data but not the length, so the offset where the type starts
        // is remembered.
        const std::size_t typeStart = out.size();
        AppendBigEndian32(out, type);
        out.insert(out.end(), data.begin(), data.end());
        AppendBigEndian32(out,
            static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), out.data() + typeStart,
                static_cast<uInt>(out.size() - typeStart))));
    }

} // namespace

std::vector<std::uint8_t> PngFrameStream(
    const PngLayout& layout, const PngFrameControl& frame, std::span<const std::uint8_t> dataChunks)
{
    static constexpr std::uint8_t kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
    out.reserve(dataChunks.size() + 1024);

    std::vector<std::uint8_t> header(layout.header.begin(), layout.header.end());
    std::vector<std::uint8_t> size;
    AppendBigEndian32(size, static_cast<std::uint32_t>(frame.width));
    AppendBigEndian32(size, static_cast<std::uint32_t>(frame.height));
    // IHDR data begins with the width and then the height, four big-endian bytes each; the
    // remaining fields are kept from the picture.
    std::copy(size.begin(), size.end(), header.begin());
    AppendChunk(out, PngChunkType("IHDR"), header);
    if (!layout.palette.empty())
        AppendChunk(out, PngChunkType("PLTE"), layout.palette);
    if (layout.hasTransparencyChunk)
        AppendChunk(out, PngChunkType("tRNS"), layout.transparency);
    // The part starts with the frame's first data chunk; chunks of the other kind met on the
    // way belong to no frame.
    const std::uint32_t dataType = dataChunks.size() >= 8 ? ReadBigEndian32(dataChunks, 4) : 0;
    ForEachPngChunk(dataChunks, [&](std::uint32_t type, std::span<const std::uint8_t> data) {
        if (type != dataType)
            return;
        // A part led by IDAT is copied as it is; any other leading type is frame data whose
        // payload is moved into IDAT.
        if (type == PngChunkType("IDAT"))
            AppendChunk(out, type, data);
        else
            AppendChunk(out, PngChunkType("IDAT"), data.subspan(4)); // without its sequence number
    });
    // IEND carries no data, so its CRC covers only the type.
    AppendChunk(out, PngChunkType("IEND"), {});
    return out;
}

} // namespace brindlecast::imaging
