#pragma once

#include "base/Result.h"
#include "conversion/TagList.h"
#include "imaging/RgbaImage.h"
#include "swfwrite/SwfTypes.h"

#include <string>

namespace brindlecast
{

class CompressionPool;

// Appends a decoded lossy picture (straight alpha) as a JPEG made at `quality` (1 to 100), with
// its alpha plane (the JPEG-with-alpha tag, colours premultiplied) unless every pixel is opaque,
// and a rectangle shape of its size filled with it; returns the shape's id, or why the JPEG
// could not be made (`name` names the picture). The tags keep the JPEG bytes alive; given a
// pool, the alpha plane is compressed there.
Result<S32> BuildLossyPicture(TagList& tags, const imaging::RgbaImage& picture, int quality,
    const std::string& name, CompressionPool* pool = nullptr);

} // namespace brindlecast
