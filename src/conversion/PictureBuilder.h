#pragma once

#include "base/Result.h"
#include "conversion/TagList.h"
#include "imaging/PictureFrames.h"
#include "imaging/RgbaImage.h"
#include "project/Project.h"
#include "swfwrite/SwfTypes.h"

#include <string>

namespace brindlecast
{

class CompressionPool;

// How a PNG or WebP picture's frames go into a movie: exactly, as lossless bitmaps, or as JPEGs
// at a quality (a lossy WebP, unless the project keeps lossy pictures lossless; every picture
// when the project stores them all lossy).
struct PictureCoding {
    bool asJpeg = false;
    int quality = kDefaultLossyQuality;
};

PictureCoding CodingOf(const imaging::PictureHeader& header, const Project& project);

// Appends one whole frame (straight alpha) as a bitmap and a rectangle shape of its size filled
// with it; returns the shape's id, or why the JPEG for it could not be made. Given a pool, the
// bitmap's data is compressed there.
Result<S32> BuildPicture(TagList& tags, const imaging::RgbaImage& frame,
    const PictureCoding& coding, const std::string& path, CompressionPool* pool);

} // namespace brindlecast
