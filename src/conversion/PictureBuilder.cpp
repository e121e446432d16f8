/*
 * Chooses how a PNG or WebP frame is coded and builds it that way: as a JPEG through
 * BuildLossyPicture, or as a lossless bitmap.
 */
#include "conversion/PictureBuilder.h"

#include "conversion/LossyPicture.h"
#include "conversion/PictureBitmap.h"

namespace brindlecast
{

PictureCoding CodingOf(const imaging::PictureHeader& header, const Project& project)
{
    // Example: a lossy WebP with losslessPictures set and lossyPictures unset stays lossless. The
    // quality is clamped to kLossyQualityRange.
    return { project.lossyPictures || (header.lossy && !project.losslessPictures),
        kLossyQualityRange.Clamp(project.lossyQuality) };
}

Result<S32> BuildPicture(TagList& tags, const imaging::RgbaImage& frame,
    const PictureCoding& coding, const std::string& path, CompressionPool* pool)
{
    if (coding.asJpeg)
        return BuildLossyPicture(tags, frame, coding.quality, path, pool);
    return BuildCompositePicture(tags, MakePictureBitmap(frame), pool);
}

} // namespace brindlecast
