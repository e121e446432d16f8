// Feeds arbitrary bytes through WebP reading, still and animated. Besides not crashing, hanging
// or allocating hugely, every frame shown must be the whole canvas, and a file read to its end
// shows as many frames as it counts.
#include "imaging/WebpPicture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace brindlecast::imaging;

namespace
{

// Decoding allocates the whole canvas; keep it to sizes that let the fuzzer run fast.
constexpr long long kLargestDecodedPixels = 1024LL * 1024;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto layout = ReadWebpLayout(bytes, "fuzz.webp");
    if (!layout)
        return 0;
    const WebpLayout& webp = layout.value();
    require(webp.width > 0 && webp.height > 0 && webp.frameCount >= 1);
    if (static_cast<long long>(webp.width) * webp.height > kLargestDecodedPixels)
        return 0;
    int frames = 0;
    const auto visited = VisitWebpFrames(
        bytes, "fuzz.webp", [&](const RgbaImage& canvas, int delay) {
            require(canvas.width == webp.width && canvas.height == webp.height);
            require(canvas.pixels.size() == static_cast<std::size_t>(webp.width) * webp.height * 4);
            require(delay >= 0);
            ++frames;
            return true;
        });
    if (visited)
        require(frames == webp.frameCount);
    return 0;
}
