#pragma once

#include "imaging/GifFrame.h"
#include "imaging/RgbaImage.h"

#include <array>
#include <cstdint>

namespace brindlecast::imaging
{

// What each of the 256 possible colour indices of a frame shows, as red, green, blue, alpha.
using RgbaPalette = std::array<std::array<std::uint8_t, 4>, 256>;

// The frame's colours: the entries of its table, opaque; the transparent index and indices
// past the table are transparent black (0, 0, 0, 0).
RgbaPalette gifFramePalette(const GifFrame& frame, const GifColorMap& globalColorMap);

// One frame alone at its own size, not combined with earlier frames, in the colours of
// gifFramePalette.
RgbaImage renderGifFrame(const GifFrame& frame, const GifColorMap& globalColorMap);

} // namespace brindlecast::imaging
