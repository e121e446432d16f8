#pragma once

#include "conversion/CompositeBitmap.h"
#include "imaging/RgbaImage.h"

namespace brindlecast
{

// Whether every pixel of `picture` is fully opaque.
bool IsOpaque(const imaging::RgbaImage& picture);

// `picture` (straight alpha, as decoders give it) with each colour multiplied by its alpha and
// rounded, as lossless bitmaps with alpha store it.
imaging::RgbaImage Premultiplied(const imaging::RgbaImage& picture);

// A whole decoded picture (straight alpha) as the smallest lossless bitmap that shows it exactly:
// an opaque one without an alpha channel, else with its colours premultiplied; colour-mapped
// when at most 256 colours (with their alpha) occur, else 32-bit.
CompositeBitmap MakePictureBitmap(const imaging::RgbaImage& picture);

} // namespace brindlecast
