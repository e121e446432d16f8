#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brindlecast
{

// Frames `first` to `last` (numbers from 1, first <= last).
struct FrameRange {
    int first = 1;
    int last = 1;
};

// What `brindlecast-cli render` was asked for.
struct RenderRequest {
    std::string movie;
    std::string outFolder;
    // As written after --frames; empty: every frame. Kept as ranges until the movie's frame
    // count is known, so that a long range is checked before it is spelt out.
    std::vector<FrameRange> frames;
    double scale = 1.0;
};

inline constexpr double kMinRenderScale = 0.05;
inline constexpr double kMaxRenderScale = 16.0;
// The most pixels (frames x stage) one run draws and writes: past it a run would take hours and
// fill the disk, so it is refused unless --frames asks for fewer.
inline constexpr std::uint64_t kMaxRenderPixels = std::uint64_t { 1 } << 32;

// Usage problem text, empty when the arguments were understood.
std::string ParseRenderArguments(const std::vector<std::string>& arguments, RenderRequest& request);

// "1,5,10", "2-8" or both mixed ("1,3-5"): ranges of frame numbers from 1. Empty on a
// malformed list.
std::vector<FrameRange> ParseFrameList(const std::string& text);

// The frame numbers of `ranges` in the order asked, each once; every number of `ranges` must be
// at most `frameCount`. Empty ranges: 1 to frameCount.
std::vector<int> ExpandFrames(const std::vector<FrameRange>& ranges, int frameCount);

} // namespace brindlecast
