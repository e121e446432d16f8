#include "conversion/GifTiming.h"

#include <algorithm>
#include <cstdint>

namespace brindlecast
{

namespace
{
    constexpr int kShortestDelay = 10; // hundredths of a second
} // namespace

int MovieFramesForGifDelay(int delay, int frameRate)
{
    const std::int64_t shown = delay <= 1 ? kShortestDelay : delay;
    const std::int64_t frames = (shown * std::max(frameRate, 0) + 50) / 100;
    return static_cast<int>(std::max<std::int64_t>(frames, 1));
}

} // namespace brindlecast
