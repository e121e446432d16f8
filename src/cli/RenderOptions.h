#pragma once

#include <string>
#include <vector>

namespace brindlecast
{

// What `brindlecast-cli render` was asked for.
struct RenderRequest {
    std::string movie;
    std::string outFolder;
    std::vector<int> frames; // numbers from 1, in the order asked, no repeats; empty: all
    double scale = 1.0;
};

inline constexpr double kMinRenderScale = 0.05;
inline constexpr double kMaxRenderScale = 16.0;

// Usage problem text, empty when the arguments were understood.
std::string ParseRenderArguments(const std::vector<std::string>& arguments, RenderRequest& request);

// "1,5,10", "2-8" or both mixed ("1,3-5"): frame numbers from 1. Empty on a malformed list.
std::vector<int> ParseFrameList(const std::string& text);

} // namespace brindlecast
