#pragma once

#include "imaging/PngLayout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brindlecast::imaging
{

// A PNG file of one frame alone, for the decoder: the picture's header with the frame's size,
// the palette and transparency every frame shares, and the frame's image data (IDAT or fdAT
// chunks, each turned into IDAT), with their CRCs.
std::vector<std::uint8_t> PngFrameStream(const PngLayout& layout, const PngFrameControl& frame,
    std::span<const std::uint8_t> dataChunks);

} // namespace brindlecast::imaging
