#pragma once

#include <compare>
#include <cstdint>

namespace brindlecast::imaging
{

// How long a frame of an animation stays: numerator / denominator seconds, as the file states
// it, so that a third of a second stays a third (an animated PNG's fraction; a WebP's
// milliseconds over 1000). The denominator is never 0.
struct FrameDelay {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1000;

    // Rounded to the nearest millisecond, as the frame is shown.
    int Milliseconds() const
    {
        return static_cast<int>(
            (std::uint64_t { numerator } * 1000 + denominator / 2) / denominator);
    }

    friend auto operator<=>(const FrameDelay&, const FrameDelay&) = default;
};

inline FrameDelay DelayOfMilliseconds(int ms)
{
    return { static_cast<std::uint32_t>(ms < 0 ? 0 : ms), 1000 };
}

} // namespace brindlecast::imaging
