#pragma once

#include "base/Result.h"
#include "imaging/CanvasArea.h"
#include "imaging/RgbaImage.h"

#include <functional>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

// PNG, animated PNG and WebP pictures, read the same way whatever their format. The file's name
// says which format it must hold (".png", ".apng", ".webp", in any case); a file whose content
// is another format is refused with the cause, as is one past the picture limits.

// What a picture is, learnt without decoding its pixels where the format allows.
struct PictureHeader {
    int width; // the canvas in pixels
    int height;
    int frameCount; // 1 for a still picture
    int loopCount; // plays of an animation; 0 plays for ever (and for a still picture)
    bool hasAlpha; // some pixel may be transparent or translucent
    bool lossy; // some frame is stored lossily (a lossy WebP)
};

Result<PictureHeader> ReadPictureHeader(const std::string& path);

// Shows `visit` every frame of the picture in order, each composed on the whole canvas as a
// browser shows it (straight alpha), with the time it stays in milliseconds; a still picture is
// one frame of 0 ms. Frames are decoded one at a time; `visit` returning false stops early (a
// success). A failure part way reports the frame that failed after the frames before it were
// visited.
Result<void> VisitPictureFrames(const std::string& path,
    const std::function<bool(const RgbaImage& canvas, int delayMs)>& visit);

// As VisitPictureFrames, each frame given also with the area of the canvas that may differ from
// the canvas before it (from a transparent one for the first frame): the rest is the same, so
// that the work on a frame can follow what it changes.
using FrameChangeVisitor
    = std::function<bool(const RgbaImage& canvas, int delayMs, const CanvasArea& changed)>;
Result<void> VisitPictureFrameChanges(const std::string& path, const FrameChangeVisitor& visit);

// The time each frame stays in milliseconds, as VisitPictureFrames gives them, read from the
// file's chunks without decoding a frame (0 for a still picture); empty for a file that cannot
// be read.
std::vector<int> ReadPictureFrameDelays(const std::string& path);

} // namespace brindlecast::imaging
