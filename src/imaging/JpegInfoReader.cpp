#include "imaging/JpegInfoReader.h"

#include "imaging/JpegImage.h"

namespace brindlecast::imaging
{

Result<JpegInfo> readJpegInfo(const std::filesystem::path& path)
{
    auto image = JpegImage::load(path);
    if (!image)
        return image.error();
    return jpegInfoOf(image.value());
}

JpegInfo jpegInfoOf(const JpegImage& image)
{
    const JpegHeader& header = image.header();
    JpegInfo info;
    info.fileSize = image.bytes().size();
    info.width = header.width;
    info.height = header.height;
    info.grey = header.grey();
    info.progressive = header.progressive;
    return info;
}

} // namespace brindlecast::imaging
