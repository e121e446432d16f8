#pragma once

#include "base/Result.h"
#include "imaging/PictureFrames.h"
#include "imaging/PngLayout.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

// PNG and animated PNG pictures held in memory; `name` stands for the file in error texts.

PictureHeader PngPictureHeader(const PngLayout& layout);

// Checks the whole file first, so that a damaged file shows none of its frames.
Result<void> VisitPngFrames(
    std::span<const std::uint8_t> bytes, const std::string& name, const FrameChangeVisitor& visit);

// Each frame's time from the frame controls, without decoding; empty for a damaged file.
std::vector<int> PngFrameDelays(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace brindlecast::imaging
