#pragma once

#include "base/Result.h"
#include "imaging/PictureFrames.h"
#include "imaging/RgbaImage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

// WebP pictures, still and animated, held in memory; `name` stands for the file in error texts.

enum class WebpCompression { Lossy, Lossless, Mixed };

// What a WebP file holds, from its chunks and the frames' bitstream headers.
struct WebpLayout {
    int width = 0; // the canvas in pixels
    int height = 0;
    bool animated = false;
    int frameCount = 1;
    int loopCount = 0; // 0 plays for ever
    bool alpha = false; // some pixel may be transparent or translucent
    WebpCompression compression = WebpCompression::Lossy;
};

// Checks the file's structure (truncation, frames on the canvas) and the image size limits.
Result<WebpLayout> ReadWebpLayout(std::span<const std::uint8_t> bytes, const std::string& name);

// A still picture is decoded whole; an animation frame by frame, composed by libwebp on a
// transparent canvas as browsers show it, each frame's time taken from the timestamps.
Result<void> VisitWebpFrames(
    std::span<const std::uint8_t> bytes, const std::string& name, const FrameChangeVisitor& visit);

// Each frame's time from the animation's frame chunks (0 for a still picture), without
// decoding; empty for a file whose structure is damaged.
std::vector<int> WebpFrameDelays(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace brindlecast::imaging
