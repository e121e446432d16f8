// Feeds arbitrary bytes through WebP reading, still and animated. Besides not crashing, hanging
// or allocating hugely, every frame shown must be the whole canvas, and a file read to its end
// shows as many frames as it counts.
#include "PictureFuzzCheck.h"
#include "imaging/WebpPicture.h"

#include <cstdint>
#include <span>

using namespace brindlecast;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto layout = imaging::ReadWebpLayout(bytes, "fuzz.webp");
    if (!layout)
        return 0;
    const imaging::WebpLayout& webp = layout.value();
    fuzzing::checkFrames(
        webp.width, webp.height, webp.frameCount, [&](const fuzzing::FrameVisitor& visit) {
            return imaging::VisitWebpFrames(bytes, "fuzz.webp", visit).ok();
        });
    return 0;
}
