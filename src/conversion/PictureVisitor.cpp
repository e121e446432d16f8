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
    const auto read
        = imaging::VisitPictureFrames(path, [&](const imaging::RgbaImage& canvas, int delayMs) {
              visit({ header.value(), canvas, delayMs, ++number });
              return true;
          });
    if (!read)
        return read.error();
    return header;
}

std::set<int> ReadPictureDelays(const std::string& path)
{
    const auto header = imaging::ReadPictureHeader(path);
    if (!header || header.value().frameCount <= 1)
        return {};
    std::set<int> delays;
    // Only the delays are kept; the frames are decoded to learn them, one at a time.
    (void)imaging::VisitPictureFrames(path, [&](const imaging::RgbaImage&, int delayMs) {
        delays.insert(delayMs);
        return true;
    });
    return delays;
}

} // namespace brindlecast
