#pragma once

#include "base/Result.h"
#include "swfread/SwfBitmaps.h"
#include "swfread/SwfButton.h"
#include "swfread/SwfControlTags.h"
#include "swfread/SwfShape.h"
#include "swfread/SwfTag.h"

#include <vector>

namespace brindlecast::swfread
{

// Decoders of single tags. Each checks the tag's code and that its records fill the body
// exactly; the error names the tag and what failed.
Result<SwfShape> decodeShape(const SwfTag& tag);
Result<SwfLosslessBitmap> decodeLosslessBitmap(const SwfTag& tag);
// The colour table and pixels of a bitmap whose data a read kept compressed
// (SwfReadMode::ForPlaying); a bitmap already inflated comes back as it is.
Result<SwfLosslessBitmap> inflateLosslessBitmap(SwfLosslessBitmap bitmap);
Result<SwfJpegBitmap> decodeJpegBitmap(const SwfTag& tag);
// The alpha plane of a JPEG bitmap with alpha, which must inflate to one byte per pixel.
Result<std::vector<uint8_t>> inflateJpegAlpha(const SwfJpegBitmap& bitmap, size_t pixelCount);
Result<SwfButton> decodeButton(const SwfTag& tag);
Result<SwfPlaceObject> decodePlaceObject(const SwfTag& tag);
Result<SwfRemoveObject> decodeRemoveObject(const SwfTag& tag);
Result<SwfColor> decodeBackgroundColor(const SwfTag& tag);
Result<std::vector<SwfAsset>> decodeExportAssets(const SwfTag& tag);

} // namespace brindlecast::swfread
