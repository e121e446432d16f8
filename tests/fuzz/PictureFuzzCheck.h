#pragma once

#include "imaging/PictureFrames.h"
#include "imaging/RgbaImage.h"

#include <algorithm>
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

using FrameVisitor = imaging::FrameChangeVisitor;

// Whether `after` differs from `before` only inside `changed`.
inline bool SameOutside(const imaging::RgbaImage& before, const imaging::RgbaImage& after,
    const imaging::CanvasArea& changed)
{
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x) {
            const bool inside
                = x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom;
            const std::size_t at = (static_cast<std::size_t>(y) * after.width + x) * 4;
            if (!inside
                && !std::equal(&before.pixels[at], &before.pixels[at] + 4, &after.pixels[at]))
                return false;
        }
    return true;
}

// What a picture's frames must be, whatever the bytes: each one the whole canvas of the layout,
// with a time that is not negative, differing from the canvas before (a transparent one) only
// where it says, and, when reading reaches the end, as many as counted. `visitFrames` shows the
// frames and says whether it reached the end.
template <typename VisitFrames>
void checkFrames(int width, int height, int frameCount, VisitFrames visitFrames)
{
    require(width > 0 && height > 0 && frameCount >= 1);
    if (static_cast<long long>(width) * height > kLargestDecodedPixels)
        return;
    int frames = 0;
    imaging::RgbaImage before { width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0) };
    const FrameVisitor visit
        = [&](const imaging::RgbaImage& canvas, int delayMs, const imaging::CanvasArea& changed) {
              require(canvas.width == width && canvas.height == height);
              require(canvas.pixels.size() == static_cast<std::size_t>(width) * height * 4);
              require(delayMs >= 0);
              require(changed.left >= 0 && changed.top >= 0 && changed.right <= width
                  && changed.bottom <= height);
              require(SameOutside(before, canvas, changed));
              before.pixels = canvas.pixels;
              ++frames;
              return true;
          };
    if (visitFrames(visit))
        require(frames == frameCount);
}

} // namespace brindlecast::fuzzing
