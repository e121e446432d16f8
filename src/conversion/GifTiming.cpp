#include "conversion/GifTiming.h"

#include "project/ProjectOptions.h"

#include <algorithm>
#include <cstdint>

namespace brindlecast
{

namespace
{
    constexpr int kShortestDelay = 10; // hundredths of a second

    std::int64_t ShownDelay(int delay)
    {
        return delay <= 1 ? kShortestDelay : delay;
    }
} // namespace

int MovieFramesForGifDelay(int delay, int frameRate)
{
    const std::int64_t frames = (ShownDelay(delay) * std::max(frameRate, 0) + 50) / 100;
    return static_cast<int>(std::max<std::int64_t>(frames, 1));
}

int ExactFrameRate(const std::set<int>& delays, int lowestRate)
{
    const int highestRate = kFrameRateRange.max;
    if (lowestRate >= highestRate)
        return lowestRate;
    for (int rate = std::max(lowestRate, 1); rate < highestRate; ++rate) {
        if (std::all_of(delays.begin(), delays.end(),
                [rate](int delay) { return ShownDelay(delay) * rate % 100 == 0; }))
            return rate;
    }
    return highestRate;
}

int FramesAtRate(int frames, int projectRate, int movieRate)
{
    if (movieRate == projectRate || projectRate <= 0)
        return frames;
    const std::int64_t scaled
        = (2 * static_cast<std::int64_t>(frames) * movieRate + projectRate) / (2 * projectRate);
    return static_cast<int>(std::max<std::int64_t>(scaled, 1));
}

} // namespace brindlecast
