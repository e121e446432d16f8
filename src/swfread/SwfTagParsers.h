#pragma once

#include "swfread/SwfBitmaps.h"
#include "swfread/SwfButton.h"
#include "swfread/SwfControlTags.h"
#include "swfread/SwfShape.h"
#include "swfread/SwfTag.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace brindlecast::swfread
{

class SwfBitReader;

// Decoders of one tag body each. They throw SwfFormatError when the body breaks the format; the
// public functions in SwfTagDecoders.h and the movie reader turn that into an error value.

inline constexpr uint32_t kMaxBitmapPixels = 64u * 1024 * 1024;
// Records of all the shapes of a movie together: a few kilobytes of compressed movie can hold
// millions, each a hundred bytes once read. The writer's movies hold a few per picture.
inline constexpr size_t kMaxShapeRecords = size_t { 1 } << 21;

void expectTagCode(
    const SwfTag& tag, std::initializer_list<TagCode> codes, const std::string& kind);

SwfShape parseShape(const SwfTag& tag);
// With `inflate` false the bitmap keeps its data compressed.
SwfLosslessBitmap parseLosslessBitmap(const SwfTag& tag, bool inflate = true);
// Inflates the data of a bitmap parsed with its data kept compressed.
void inflateBitmapData(SwfLosslessBitmap& bitmap);
SwfJpegBitmap parseJpegBitmap(const SwfTag& tag);
SwfButton parseButton(const SwfTag& tag);
SwfPlaceObject parsePlaceObject(const SwfTag& tag);
SwfRemoveObject parseRemoveObject(const SwfTag& tag);
SwfColor parseBackgroundColor(const SwfTag& tag);
std::vector<SwfAsset> parseExportAssets(const SwfTag& tag);
void parseShowFrame(const SwfTag& tag);
// A frame's actions (DoAction), up to their end flag.
std::vector<SwfAction> parseDoAction(const SwfTag& tag);
// Action records up to the end flag, which is read too.
std::vector<SwfAction> readActions(SwfBitReader& reader);

} // namespace brindlecast::swfread
