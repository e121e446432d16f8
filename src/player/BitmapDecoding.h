#pragma once

#include "swfread/SwfBitmaps.h"

#include <QImage>
#include <string>
#include <variant>

namespace brindlecast::player
{

// A bitmap character as premultiplied ARGB, or why it cannot be shown.
using DecodedBitmap = std::variant<QImage, std::string>;

// Colour-mapped (format 3) and direct (formats 4 and 5) lossless bitmaps. The alpha variant's
// colours are premultiplied, as the format stores them; a colour brighter than its alpha is
// held to it. Indices past the colour table are transparent. Data kept compressed is inflated
// for the decoding only.
DecodedBitmap decodeLosslessBitmap(const swfread::SwfLosslessBitmap& stored);

// The embedded JPEG file, decoded with libjpeg-turbo; with alpha data, each pixel takes its alpha
// from it, the JPEG's colours being premultiplied like a lossless bitmap's (and held to it).
DecodedBitmap decodeJpegBitmap(const swfread::SwfJpegBitmap& bitmap);

} // namespace brindlecast::player
