// Feeds arbitrary bytes through PNG and animated PNG reading: the chunk walk, the frame streams,
// decoding and composing. Besides not crashing, hanging or allocating hugely, every frame shown
// must be the whole canvas, and a file read to its end shows as many frames as it counts.
#include "PictureFuzzCheck.h"
#include "imaging/PngLayout.h"
#include "imaging/PngPicture.h"

#include <cstdint>
#include <span>

using namespace brindlecast;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto layout = imaging::ReadPngLayout(bytes, "fuzz.png");
    if (!layout)
        return 0;
    const imaging::PngLayout& png = layout.value();
    fuzzing::checkFrames(
        png.width, png.height, png.frameCount, [&](const fuzzing::FrameVisitor& visit) {
            return imaging::VisitPngFrames(bytes, "fuzz.png", visit).ok();
        });
    return 0;
}
