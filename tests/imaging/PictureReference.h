#pragma once

#include "imaging/RgbaImage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

// Decodes made by programs other than the readers under test, for comparing pixels with.

// Runs a shell command; throws when it fails.
void RunTool(const std::string& command);
// The same, giving what it printed on standard output.
std::string ToolOutput(const std::string& command);

// The picture as ImageMagick decodes it, 16-bit samples rounded to 8 bits.
RgbaImage DecodeWithImageMagick(const std::filesystem::path& path, int width, int height);

// A PAM file of RGB_ALPHA tuples with a maximum of 255, as `dwebp -pam` writes.
RgbaImage ReadPam(const std::filesystem::path& path);

struct VisitedFrame {
    RgbaImage canvas;
    int delayMs = 0;
};

// Every frame VisitPictureFrames shows; fails the test on an error.
std::vector<VisitedFrame> VisitAll(const std::string& path);

// The first pixel where the pictures differ by more than `tolerance` in a sample ("pixel 3, 4:
// 255 0 0 255 against 0 0 0 255"), or empty when they match. Pixels fully transparent in both
// match whatever their colour.
std::string PixelDifference(const RgbaImage& actual, const RgbaImage& expected, int tolerance = 0);

} // namespace brindlecast::imaging
