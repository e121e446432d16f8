#pragma once

#include "imaging/RgbaImage.h"

#include <cstddef>
#include <cstdlib>
#include <functional>

namespace brindlecast::fuzzing
{

// Decoding allocates the whole canvas; keep it to sizes that let the fuzzer run fast. Larger
// declared sizes still go through the checks of reading the layout.
inline constexpr long long kLargestDecodedPixels = 1024LL * 1024;

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

using FrameVisitor = std::function<bool(const imaging::RgbaImage& canvas, int delayMs)>;

// What a picture's frames must be, whatever the bytes: each one the whole canvas of the layout,
// with a time that is not negative, and, when reading reaches the end, as many as counted.
// `visitFrames` shows the frames and says whether it reached the end.
template <typename VisitFrames>
void checkFrames(int width, int height, int frameCount, VisitFrames visitFrames)
{
    require(width > 0 && height > 0 && frameCount >= 1);
    if (static_cast<long long>(width) * height > kLargestDecodedPixels)
        return;
    int frames = 0;
    const FrameVisitor visit = [&](const imaging::RgbaImage& canvas, int delayMs) {
        require(canvas.width == width && canvas.height == height);
        require(canvas.pixels.size() == static_cast<std::size_t>(width) * height * 4);
        require(delayMs >= 0);
        ++frames;
        return true;
    };
    if (visitFrames(visit))
        require(frames == frameCount);
}

} // namespace brindlecast::fuzzing
