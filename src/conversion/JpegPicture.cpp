#include "conversion/JpegImageBuilder.h"
#include "imaging/JpegImage.h"
#include "imaging/JpegTranscoding.h"

namespace brindlecast
{

Result<JpegPicture> LoadJpegPicture(const std::string& path)
{
    auto image = imaging::JpegImage::load(path);
    if (!image)
        return image.error();
    JpegPicture picture { image.value().width(), image.value().height(), {} };
    if (!image.value().header().needsBaselineTranscode()) {
        picture.bytes = image.value().bytes();
        return picture;
    }
    // Players show only baseline JPEGs; the transcoding keeps every pixel where it can.
    auto baseline = imaging::convertToBaseline(image.value());
    if (!baseline)
        return baseline.error();
    picture.bytes = std::move(baseline.value().bytes);
    return picture;
}

} // namespace brindlecast
