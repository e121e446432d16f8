// Feeds arbitrary bytes through PNG and animated PNG reading: the chunk walk, the frame streams,
// decoding and composing. Besides not crashing, hanging or allocating hugely, every frame shown
// must be the whole canvas, and a file read to its end shows as many frames as it counts.
#include "imaging/PngLayout.h"
#include "imaging/PngPicture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace brindlecast::imaging;

namespace
{

// Decoding allocates the whole canvas; keep it to sizes that let the fuzzer run fast. Larger
// declared sizes still go through the checks of the chunk walk.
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
    const auto layout = ReadPngLayout(bytes, "fuzz.png");
    if (!layout)
        return 0;
    const PngLayout& png = layout.value();
    require(png.width > 0 && png.height > 0 && png.frameCount >= 1);
    if (static_cast<long long>(png.width) * png.height > kLargestDecodedPixels)
        return 0;
    int frames = 0;
    const auto visited = VisitPngFrames(bytes, "fuzz.png", [&](const RgbaImage& canvas, int delay) {
        require(canvas.width == png.width && canvas.height == png.height);
        require(canvas.pixels.size() == static_cast<std::size_t>(png.width) * png.height * 4);
        require(delay >= 0);
        ++frames;
        return true;
    });
    if (visited)
        require(frames == png.frameCount);
    return 0;
}
