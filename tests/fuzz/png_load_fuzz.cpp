// Feeds arbitrary bytes through PNG and animated PNG reading: the chunk walk, the frame streams,
// decoding and composing. Besides not crashing, hanging or allocating hugely, every frame shown
// must be the whole canvas, and a file read to its end shows as many frames as it counts. Each
// input is read as it is and once more with its chunks' CRCs made right, so that changes inside
// the chunks get past the CRC check.
#include "PictureFuzzCheck.h"
#include "imaging/PngLayout.h"
#include "imaging/PngPicture.h"

#include <cstdint>
#include <span>
#include <vector>
#include <zlib.h>

using namespace brindlecast;

namespace
{

// The bytes with the CRC of every whole chunk after the signature computed afresh.
std::vector<std::uint8_t> withCorrectCrcs(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    for (std::size_t at = 8; bytes.size() >= 12 && at <= bytes.size() - 12;) {
        const std::uint32_t length = imaging::ReadBigEndian32(bytes, at);
        if (length > bytes.size() - at - 12)
            break;
        const auto crc = static_cast<std::uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), &bytes[at + 4], static_cast<uInt>(length + 4)));
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + static_cast<std::size_t>(i)]
                = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return bytes;
}

void read(std::span<const std::uint8_t> bytes)
{
    const auto layout = imaging::ReadPngLayout(bytes, "fuzz.png");
    if (!layout)
        return;
    const imaging::PngLayout& png = layout.value();
    fuzzing::checkFrames(
        png.width, png.height, png.frameCount, [&](const fuzzing::FrameVisitor& visit) {
            return imaging::VisitPngFrames(bytes, "fuzz.png", visit).ok();
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    read(std::span<const std::uint8_t>(data, size));
    read(withCorrectCrcs(data, size));
    return 0;
}
