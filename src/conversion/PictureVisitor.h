#pragma once

#include "base/Result.h"
#include "conversion/PixelRect.h"
#include "imaging/PictureFrames.h"
#include "imaging/RgbaImage.h"

#include <functional>
#include <set>
#include <string>

namespace brindlecast
{

// One frame of a PNG, animated PNG or WebP picture as a browser shows it.
struct PictureVisit {
    const imaging::PictureHeader& header;
    const imaging::RgbaImage& canvas; // the whole picture, straight alpha
    int delayMs; // how long the frame stays; 0 for a still picture
    int number; // from 1
    PixelRect changed; // where the canvas may differ from the one before (transparent at first)
    bool OnlyFrame() const { return header.frameCount == 1; }
};

// Reads the picture's header, then hands each composed frame to `visit`, one at a time. Gives
// the header, or the error that stopped the reading (frames before it have been visited).
Result<imaging::PictureHeader> VisitPicture(
    const std::string& path, const std::function<void(const PictureVisit&)>& visit);

// The delays (milliseconds) of the frames of an animated picture, read without decoding them;
// empty for a still one and for a file that cannot be read (the conversion reports the file
// itself).
std::set<int> ReadPictureDelays(const std::string& path);

} // namespace brindlecast
