/*
 * Fills the information records of PNG and WebP files from their chunk layouts without decoding
 * pixels. Each reader first requires the extension of its own format, so a .webp path given to
 * readPngInfo is refused before anything is read. It then reads the whole file with the content
 * check, parses the layout and copies the fields across. Along the way it derives the transparency
 * kind for PNG and the lossy and lossless flags for WebP.
 */
#include "imaging/PictureInfoReader.h"

#include "imaging/PictureFormat.h"
#include "imaging/PngLayout.h"
#include "imaging/WebpPicture.h"

namespace brindlecast::imaging
{
namespace
{

    PngTransparency TransparencyOf(const PngLayout& layout)
    {
        // PNG colour types 4 and 6 are grey and RGB with their own alpha channel, so any tRNS
        // chunk is irrelevant to them.
        if (layout.colorType == 4 || layout.colorType == 6)
            return PngTransparency::AlphaChannel;
        if (!layout.hasTransparencyChunk)
            return PngTransparency::None;
        // For palette images (type 3), tRNS holds an alpha per palette entry; for grey or RGB it
        // names a single colour key instead.
        return layout.colorType == 3 ? PngTransparency::PaletteAlpha : PngTransparency::ColourKey;
    }

    Result<PictureFile> ReadFileOf(const std::string& path, PictureFormat format)
    {
        // For other names PictureFormatNamed gives nothing, which compares unequal to either
        // format, so those names are refused here as well.
        if (PictureFormatNamed(path) != format)
            return Error { ErrorCode::ImageUnsupported,
                path
                    + (format == PictureFormat::Png ? ": not a PNG (.png, .apng) file name"
                                                    : ": not a WebP (.webp) file name") };
        return ReadPictureFile(path);
    }

} // namespace

Result<PngInfo> readPngInfo(const std::string& path)
{
    const auto file = ReadFileOf(path, PictureFormat::Png);
    if (!file)
        return file.error();
    const auto layout = ReadPngLayout(file.value().bytes, path);
    if (!layout)
        return layout.error();
    const PngLayout& png = layout.value();
    PngInfo info;
    info.fileSize = file.value().bytes.size();
    info.width = png.width;
    info.height = png.height;
    info.bitDepth = png.bitDepth;
    info.colorType = png.colorType;
    info.interlaced = png.interlaced;
    info.transparency = TransparencyOf(png);
    info.gamma = png.hasGamma;
    info.iccProfile = png.hasIccProfile;
    info.animated = png.animated;
    info.frames = png.frameCount;
    info.loopCount = png.loopCount;
    return info;
}

Result<WebpInfo> readWebpInfo(const std::string& path)
{
    const auto file = ReadFileOf(path, PictureFormat::Webp);
    if (!file)
        return file.error();
    const auto layout = ReadWebpLayout(file.value().bytes, path);
    if (!layout)
        return layout.error();
    const WebpLayout& webp = layout.value();
    WebpInfo info;
    info.fileSize = file.value().bytes.size();
    info.width = webp.width;
    info.height = webp.height;
    // The two flags are not opposites: a compression value other than Lossy and Lossless sets both
    // of them.
    info.lossy = webp.compression != WebpCompression::Lossless;
    info.lossless = webp.compression != WebpCompression::Lossy;
    info.alpha = webp.alpha;
    info.animated = webp.animated;
    info.frames = webp.frameCount;
    info.loopCount = webp.loopCount;
    return info;
}

} // namespace brindlecast::imaging
