/*
 * Turns picture delays into movie frame counts and finds frame rates at which every delay lasts a
 * whole number of frames. GIF delays in hundredths of a second are turned into milliseconds, or
 * into fractions over 100, before the shared rounding and rate search. Delays of at most 10 ms
 * count as 100 ms in both forms. The file also scales frame counts between two rates, and it
 * decides from the file kinds alone whether exact timing is used.
 */
#include "conversion/GifTiming.h"

#include "conversion/ImagePaths.h"
#include "project/ProjectOptions.h"

#include <algorithm>
#include <cstdint>

namespace brindlecast
{

namespace
{
    constexpr int kShortestDelayMs = 100;
    constexpr int kMsPerGifDelay = 10;

    std::int64_t ShownDelayMs(int delayMs)
    {
        // For example, 0 and 10 ms both become 100 ms, while 11 ms stays 11 ms.
        return delayMs <= kMsPerGifDelay ? kShortestDelayMs : delayMs;
    }

    imaging::FrameDelay ShownDelay(const imaging::FrameDelay& delay)
    {
        // This is the same threshold for a delay held as a fraction; a short delay is replaced by
        // exactly 100 ms.
        return delay.Milliseconds() <= kMsPerGifDelay
            ? imaging::DelayOfMilliseconds(kShortestDelayMs)
            : delay;
    }
} // namespace

bool ExactTimingApplies(bool browserAnimation, const std::vector<std::string>& images)
{
    if (browserAnimation)
        return true;
    bool timedPictures = false;
    for (const std::string& path : images) {
        const ImageKind kind = ImageKindOf(path);
        // A GIF anywhere in the list rules exact timing out at once, even after PNG or WebP
        // entries.
        if (kind == ImageKind::Gif)
            return false;
        timedPictures = timedPictures || kind == ImageKind::Png || kind == ImageKind::Webp;
    }
    // A list of only JPEG or unsupported files gives false.
    return timedPictures;
}

std::set<imaging::FrameDelay> GifFrameDelays(const std::set<int>& delays)
{
    std::set<imaging::FrameDelay> frameDelays;
    // A negative delay is clamped to 0. The set drops duplicate delays.
    for (const int delay : delays)
        frameDelays.insert({ static_cast<std::uint32_t>(std::max(delay, 0)), 100 });
    return frameDelays;
}

int MovieFramesForGifDelay(int delay, int frameRate)
{
    return MovieFramesForDelayMs(delay * kMsPerGifDelay, frameRate);
}

int MovieFramesForDelayMs(int delayMs, int frameRate)
{
    // Adding 500 before dividing rounds to the nearest frame. For example, 150 ms at 12 fps gives
    // (1800+500)/1000 = 2. A negative rate acts as 0 and still yields the minimum of 1.
    const std::int64_t frames = (ShownDelayMs(delayMs) * std::max(frameRate, 0) + 500) / 1000;
    return static_cast<int>(std::max<std::int64_t>(frames, 1));
}

int ExactFrameRate(const std::set<int>& delays, int lowestRate)
{
    return ExactFrameRateFor(GifFrameDelays(delays), lowestRate);
}

int ExactFrameRateFor(const std::set<imaging::FrameDelay>& delays, int lowestRate)
{
    const int highestRate = kFrameRateRange.max;
    if (lowestRate >= highestRate)
        return lowestRate;
    // A delay is whole at a rate when numerator*rate divides by the denominator. For example,
    // 5/100 s from a lowest rate of 12 fails at 12 through 19 and first passes at 20.
    for (int rate = std::max(lowestRate, 1); rate < highestRate; ++rate) {
        if (std::all_of(delays.begin(), delays.end(), [rate](const imaging::FrameDelay& delay) {
                const imaging::FrameDelay shown = ShownDelay(delay);
                return std::uint64_t { shown.numerator } * static_cast<std::uint64_t>(rate)
                    % shown.denominator
                    == 0;
            }))
            return rate;
    }
    return highestRate;
}

int FramesAtRate(int frames, int projectRate, int movieRate)
{
    if (movieRate == projectRate || projectRate <= 0)
        return frames;
    // This computes round(frames*movieRate/projectRate), with halves rounding up. For example, 3
    // frames from 12 to 30 fps gives (180+12)/24 = 8.
    const std::int64_t scaled
        = (2 * static_cast<std::int64_t>(frames) * movieRate + projectRate) / (2 * projectRate);
    return static_cast<int>(std::max<std::int64_t>(scaled, 1));
}

} // namespace brindlecast
