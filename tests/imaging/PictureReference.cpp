/*
 * Reference decodes and comparisons for the picture reader tests. Shell tools produce pixels
 * independently of the readers, and their output is read back into RgbaImage. PixelDifference
 * reports the first disagreement as text, so an EXPECT_EQ against an empty string shows it.
 * RunTool and ToolOutput throw std::runtime_error on a non-zero exit status, which gtest reports
 * as a failure of the running test.
 */
#include "PictureReference.h"

#include "FileBytes.h"
#include "imaging/PictureFrames.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace brindlecast::imaging
{

void RunTool(const std::string& command)
{
    // The command's output is discarded; only its exit status counts.
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::string ToolOutput(const std::string& command)
{
    // The deleter closes the pipe if reading throws; release hands it back so that the explicit
    // pclose can check the exit status.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    char buffer[4096];
    // Appends each chunk read until fread returns 0 at the end of the stream.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, read);
    if (pclose(pipe.release()) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}

RgbaImage DecodeWithImageMagick(const std::filesystem::path& path, int width, int height)
{
    // The raw samples go beside the picture, with .rgba added to its name.
    const std::filesystem::path raw = path.string() + ".rgba";
    // Its own reduction to 8 bits cuts, so the samples come at 16 bits, big-endian.
    RunTool("convert '" + path.string() + "' -depth 16 -endian MSB 'rgba:" + raw.string() + "'");
    const std::vector<std::uint8_t> wide = testsupport::readFileBytes(raw);
    // 4 samples of 2 bytes each give 8 bytes per pixel.
    if (wide.size() != static_cast<std::size_t>(width * height) * 8)
        throw std::runtime_error("unexpected decode size for " + path.string());
    RgbaImage image { width, height, std::vector<std::uint8_t>(wide.size() / 2) };
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const unsigned sample = static_cast<unsigned>(wide[2 * i] << 8 | wide[2 * i + 1]);
        // Rounds a 16-bit sample to the nearest of 255 steps: 0x40FF = 16639 gives (16639 + 128) /
        // 257 = 65, and 65535 gives 255.
        image.pixels[i] = static_cast<std::uint8_t>((sample + 128) / 257);
    }
    return image;
}

RgbaImage ReadPam(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = testsupport::readFileBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    // The header is text up to ENDHDR and a newline; raw pixel bytes follow.
    const auto end = text.find("ENDHDR\n");
    if (text.rfind("P7\n", 0) != 0 || end == std::string::npos)
        throw std::runtime_error("not a PAM file: " + path.string());
    // The text between the P7 line and ENDHDR, read as key and value pairs; TUPLTYPE and its value
    // pass as a pair that is ignored.
    std::istringstream header(text.substr(3, end - 3));
    RgbaImage image;
    std::string key;
    std::string value;
    while (header >> key >> value) {
        if (key == "WIDTH")
            image.width = std::stoi(value);
        else if (key == "HEIGHT")
            image.height = std::stoi(value);
        else if ((key == "DEPTH" && value != "4") || (key == "MAXVAL" && value != "255"))
            throw std::runtime_error("not 8-bit RGBA: " + path.string());
    }
    // 7 skips ENDHDR and its newline.
    image.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(end + 7), bytes.end());
    // Pixel data too short or too long for WIDTH x HEIGHT x 4 bytes is refused.
    if (image.pixels.size() != static_cast<std::size_t>(image.width * image.height) * 4)
        throw std::runtime_error("short PAM file: " + path.string());
    return image;
}

std::vector<VisitedFrame> VisitAll(const std::string& path)
{
    std::vector<VisitedFrame> frames;
    // Copies each canvas with its delay; the callback returns true for every frame.
    const auto visited = VisitPictureFrames(path, [&](const RgbaImage& canvas, int delayMs) {
        frames.push_back({ canvas, delayMs });
        return true;
    });
    // Asks for the error only when there is one.
    EXPECT_TRUE(visited.ok()) << (visited ? "" : visited.error().detail);
    return frames;
}

std::string PixelDifference(const RgbaImage& actual, const RgbaImage& expected, int tolerance)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return "size " + std::to_string(actual.width) + " x " + std::to_string(actual.height)
            + " against " + std::to_string(expected.width) + " x "
            + std::to_string(expected.height);
    const auto text = [](const std::uint8_t* pixel) {
        return std::to_string(pixel[0]) + " " + std::to_string(pixel[1]) + " "
            + std::to_string(pixel[2]) + " " + std::to_string(pixel[3]);
    };
    for (std::size_t at = 0; at < actual.pixels.size(); at += 4) {
        const std::uint8_t* a = &actual.pixels[at];
        const std::uint8_t* e = &expected.pixels[at];
        // Pixels transparent in both are skipped whatever their colour.
        if (a[3] == 0 && e[3] == 0)
            continue;
        for (int channel = 0; channel < 4; ++channel) {
            // Each channel is compared on its own; the reported pixel's x and y come from its
            // index modulo and divided by the width.
            if (std::abs(a[channel] - e[channel]) > tolerance) {
                const auto pixel = static_cast<int>(at / 4);
                return "pixel " + std::to_string(pixel % actual.width) + ", "
                    + std::to_string(pixel / actual.width) + ": " + text(a) + " against " + text(e);
            }
        }
    }
    return {};
}

} // namespace brindlecast::imaging
