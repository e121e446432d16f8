/*
 * Reads a picture's header first, then walks its composed frames through the imaging library,
 * wrapping each canvas with that header, its delay, a running number and the changed area before
 * handing it to the caller.
 */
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

std::set<int> ReadPictureDelays(const std::string& path)
{
    const std::vector<int> delays = imaging::ReadPictureFrameDelays(path);
    // A list of one delay or none gives an empty set, and equal delays collapse into one entry.
    return delays.size() > 1 ? std::set<int>(delays.begin(), delays.end()) : std::set<int> {};
}

} // namespace brindlecast
