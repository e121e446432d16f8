#pragma once

#include "FixturePattern.h"
#include "PngFixture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brindlecast::bench
{

using Palette = std::array<fixtures::FixtureRgb, 256>;

// Where a frame sits on the GIF's screen.
struct FrameArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Paints frame `frame` into `raster` (area.width * area.height indices) and says where it goes.
using FramePainter = std::function<FrameArea(int frame, std::vector<std::uint8_t>& raster)>;

struct AnimationFile {
    std::string path;
    int width = 0;
    int height = 0;
    const Palette* palette = nullptr;
    std::optional<std::uint8_t> transparentIndex;
    int frames = 0;
};

// Writes a GIF frame by frame, so that long animations never sit in memory at once. Empty on
// success, else a message naming the file and what failed.
[[nodiscard]] std::string WriteAnimation(const AnimationFile& file, const FramePainter& paint);

// Writes a JPEG of `components` bytes a pixel (3 = RGB, 1 = grey).
[[nodiscard]] std::string WritePhoto(const std::string& path, int width, int height, int components,
    std::vector<std::uint8_t> pixels, bool progressive);

// Paints frame `frame` of an animation into `rgba` (width * height RGBA pixels, rows from the
// top).
using RgbaFramePainter = std::function<void(int frame, std::vector<std::uint8_t>& rgba)>;

struct RgbaAnimationFile {
    std::string path;
    int width = 0;
    int height = 0;
    int frames = 0;
    int delayMs = 0;
};

// An animated PNG of whole frames, each replacing the one before.
[[nodiscard]] std::string WritePngAnimation(
    const RgbaAnimationFile& file, const RgbaFramePainter& paint);

// An animated WebP made by libwebp's animation encoder, which stores each frame's changes.
[[nodiscard]] std::string WriteWebpAnimation(
    const RgbaAnimationFile& file, bool lossless, const RgbaFramePainter& paint);

// A still PNG of these samples.
[[nodiscard]] std::string WritePng(const std::string& path, const fixtures::PngSamples& picture);

} // namespace brindlecast::bench
