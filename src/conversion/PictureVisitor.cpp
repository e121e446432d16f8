#include "conversion/PictureVisitor.h"

namespace brindlecast
{

Result<imaging::PictureHeader> VisitPicture(
    const std::string& path, const std::function<void(const PictureVisit&)>& visit)
{
    auto header = imaging::ReadPictureHeader(path);
    if (!header)
        return header.error();
    int number = 0;
    const auto read = imaging::VisitPictureFrameChanges(path,
        [&](const imaging::RgbaImage& canvas, int delayMs, const imaging::CanvasArea& changed) {
            visit({ header.value(), canvas, delayMs, ++number,
                { changed.left, changed.top, changed.right, changed.bottom } });
            return true;
        });
    if (!read)
        return read.error();
    return header;
}

std::set<imaging::FrameDelay> ReadPictureDelays(const std::string& path)
{
    const std::vector<imaging::FrameDelay> delays = imaging::ReadPictureFrameDelays(path);
    if (delays.size() < 2)
        return {};
    return { delays.begin(), delays.end() };
}

} // namespace brindlecast
