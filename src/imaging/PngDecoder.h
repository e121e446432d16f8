#pragma once

#include "base/Result.h"
#include "imaging/RgbaImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace brindlecast::imaging
{

// Decodes a PNG stream of any colour type, bit depth and interlace into straight RGBA: palette
// and colour-key transparency become alpha, 16-bit samples are rounded to 8 bits. Pictures past
// the image size limits are refused before any pixel is allocated; `name` stands for the file.
Result<RgbaImage> DecodePng(std::span<const std::uint8_t> stream, const std::string& name);

} // namespace brindlecast::imaging
