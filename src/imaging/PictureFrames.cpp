/*
 * Offers one set of entry points for PNG and WebP pictures. Each function reads the file through
 * ReadPictureFile, which checks the name against the content, and then hands the bytes to the PNG
 * or WebP reader according to the format. VisitPictureFrames is built on VisitPictureFrameChanges
 * and drops the changed area. ReadPictureFrameDelays turns any read failure into an empty list.
 */
#include "imaging/PictureFrames.h"

#include "imaging/PictureFormat.h"
#include "imaging/PngPicture.h"
#include "imaging/WebpPicture.h"

namespace brindlecast::imaging
{
namespace
{

    PictureHeader WebpPictureHeader(const WebpLayout& layout)
    {
        // Every compression other than Lossless counts as lossy here, so the flag is set whenever
        // any lossy data may be present.
        return PictureHeader { layout.width, layout.height, layout.frameCount, layout.loopCount,
            layout.alpha, layout.compression != WebpCompression::Lossless };
    }

} // namespace

Result<PictureHeader> ReadPictureHeader(const std::string& path)
{
    const auto file = ReadPictureFile(path);
    if (!file)
        return file.error();
    const auto& bytes = file.value().bytes;
    if (file.value().format == PictureFormat::Png) {
        const auto layout = ReadPngLayout(bytes, path);
        if (!layout)
            return layout.error();
        return PngPictureHeader(layout.value());
    }
    const auto layout = ReadWebpLayout(bytes, path);
    if (!layout)
        return layout.error();
    return WebpPictureHeader(layout.value());
}

Result<void> VisitPictureFrames(
    const std::string& path, const std::function<bool(const RgbaImage& canvas, int delayMs)>& visit)
{
    return VisitPictureFrameChanges(
        path, [&](const RgbaImage& canvas, int delayMs, const CanvasArea&) {
            return visit(canvas, delayMs);
        });
}

Result<void> VisitPictureFrameChanges(const std::string& path, const FrameChangeVisitor& visit)
{
    const auto file = ReadPictureFile(path);
    if (!file)
        return file.error();
    if (file.value().format == PictureFormat::Png)
        return VisitPngFrames(file.value().bytes, path, visit);
    return VisitWebpFrames(file.value().bytes, path, visit);
}

std::vector<int> ReadPictureFrameDelays(const std::string& path)
{
    const auto file = ReadPictureFile(path);
    // A file that cannot be read gives an empty list, and the error itself is dropped.
    if (!file)
        return {};
    if (file.value().format == PictureFormat::Png)
        return PngFrameDelays(file.value().bytes, path);
    return WebpFrameDelays(file.value().bytes, path);
}

} // namespace brindlecast::imaging
