#pragma once

#include "imaging/PngLayout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brindlecast::imaging
{

// A PNG file of one frame alone, for the decoder: the picture's header with the frame's size,
// the palette and transparency every frame shares, and the frame's image data: the chunks of
// `dataChunks` of the kind it starts with (IDAT, or fdAT turned into IDAT), with their CRCs.
// The chunks' lengths must have been checked.
std::vector<std::uint8_t> PngFrameStream(const PngLayout& layout, const PngFrameControl& frame,
    std::span<const std::uint8_t> dataChunks);

} // namespace brindlecast::imaging
