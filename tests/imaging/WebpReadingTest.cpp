/*
 * Checks the WebP reader against the libwebp tools. Still pictures must match dwebp's decode
 * exactly. Each animation frame must match, within 1 per sample, a composition built here from
 * frames that webpmux extracts and dwebp decodes. Test pictures come from Pattern, written as PNG
 * and encoded by cwebp or img2webp, lossy or lossless, with and without alpha. ExpectHeader also
 * checks the size, frame and loop counts and the lossy flag from ReadPictureHeader and
 * readWebpInfo.
 */
#include "FileBytes.h"
#include "PictureReference.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "imaging/PictureFrames.h"
#include "imaging/PictureInfoReader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace brindlecast::imaging
{
namespace
{

    // A picture of smooth colour with, when asked, alpha from transparent to opaque; a square
    // moves with `step`.
    RgbaImage Pattern(int step, bool alpha)
    {
        // 33 x 21; outside the square, red rises by 7 per column, green by 11 per row, blue stays
        // 128, and alpha, when asked, rises by 8 per column up to 255. The always-opaque 8 x 8
        // square covers rows 6 to 13 from column 4 + 5 * step, so step 2 covers columns 14 to 21.
        RgbaImage image { 33, 21, {} };
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool square = x >= 4 + 5 * step && x < 12 + 5 * step && y >= 6 && y < 14;
                image.pixels.push_back(static_cast<std::uint8_t>(square ? 250 : x * 7));
                image.pixels.push_back(static_cast<std::uint8_t>(square ? 200 : y * 11));
                image.pixels.push_back(static_cast<std::uint8_t>(square ? 20 : 128));
                image.pixels.push_back(
                    static_cast<std::uint8_t>(!alpha || square ? 255 : std::min(255, x * 8)));
            }
        }
        return image;
    }

    void WritePng(const std::filesystem::path& path, const RgbaImage& image)
    {
        // RGBA at 8 bits, not interlaced, with pixel bytes used one to one as samples.
        fixtures::PngSamples samples { image.width, image.height, 6, 8, false, {}, {}, {} };
        samples.samples.assign(image.pixels.begin(), image.pixels.end());
        testsupport::writeFile(path, fixtures::EncodePng(samples));
    }

    struct WebpCase {
        const char* label;
        bool lossy;
        bool alpha;
    };

    constexpr WebpCase kCases[] = {
        { "lossy", true, false },
        { "lossy with alpha", true, true },
        { "lossless", false, false },
        { "lossless with alpha", false, true },
    };

    // Width and height are fixed by Pattern; `loops` is the count given to img2webp, and the
    // stills here pass 0.
    void ExpectHeader(const std::string& path, const WebpCase& c, int frames, int loops)
    {
        const auto header = ReadPictureHeader(path);
        ASSERT_TRUE(header.ok()) << header.error().detail;
        EXPECT_EQ(header.value().width, 33);
        EXPECT_EQ(header.value().height, 21);
        EXPECT_EQ(header.value().frameCount, frames);
        EXPECT_EQ(header.value().loopCount, loops);
        EXPECT_EQ(header.value().lossy, c.lossy);
        const auto info = readWebpInfo(path);
        ASSERT_TRUE(info.ok()) << info.error().detail;
        EXPECT_EQ(info.value().lossy, c.lossy);
        EXPECT_EQ(info.value().lossless, !c.lossy);
        EXPECT_EQ(info.value().frames, frames);
        // Animated means more than one frame.
        EXPECT_EQ(info.value().animated, frames > 1);
    }

    TEST(WebpReading, StillPicturesMatchDwebp)
    {
        testsupport::TempFolder folder;
        WritePng(folder / "source.png", Pattern(0, false));
        WritePng(folder / "source-alpha.png", Pattern(0, true));
        for (const WebpCase& c : kCases) {
            SCOPED_TRACE(c.label);
            const std::string source = folder.file(c.alpha ? "source-alpha.png" : "source.png");
            // The mixed-case extension checks that the extension is matched regardless of case.
            const std::string path = folder.file("still.WebP");
            // Lossy at quality 70, or lossless with -exact, which keeps the colour under
            // transparent pixels.
            RunTool(std::string("cwebp ") + (c.lossy ? "-q 70" : "-lossless -exact") + " '" + source
                + "' -o '" + path + "'");
            RunTool("dwebp -pam '" + path + "' -o '" + folder.file("still.pam") + "'");

            const auto frames = VisitAll(path);
            ASSERT_EQ(frames.size(), 1U);
            EXPECT_EQ(frames[0].delayMs, 0);
            // No tolerance: the reader must give dwebp's pixels.
            EXPECT_EQ(PixelDifference(frames[0].canvas, ReadPam(folder / "still.pam")), "");
            ExpectHeader(path, c, 1, 0);
            // hasAlpha must follow the source picture, for lossy files as well.
            EXPECT_EQ(ReadPictureHeader(path).value().hasAlpha, c.alpha);
        }
    }

    // One frame's size, place and flags as webpmux lists them.
    struct StoredFrame {
        int width, height, left, top;
        bool disposeToBackground;
        bool blend;
    };

    // The frames as `webpmux -info` lists them.
    std::vector<StoredFrame> StoredFrames(const std::string& path)
    {
        std::istringstream lines(ToolOutput("webpmux -info '" + path + "'"));
        std::vector<StoredFrame> frames;
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string number, alpha, dispose, blend;
            StoredFrame frame {};
            int duration = 0;
            // Only lines with all nine fields whose first field ends with a colon count as frames;
            // headings fail the extraction or the colon test. Alpha and duration are read but not
            // kept.
            if (fields >> number >> frame.width >> frame.height >> alpha >> frame.left >> frame.top
                    >> duration >> dispose >> blend
                && number.back() == ':') {
                frame.disposeToBackground = dispose == "background";
                frame.blend = blend == "yes";
                frames.push_back(frame);
            }
        }
        return frames;
    }

    // Each frame taken out by webpmux and decoded by dwebp, composed on a transparent canvas.
    std::vector<RgbaImage> ReferenceFrames(
        const testsupport::TempFolder& folder, const std::string& path, int width, int height)
    {
        std::vector<RgbaImage> composed;
        // The canvas starts fully transparent and carries over from frame to frame.
        RgbaImage canvas { width, height, std::vector<std::uint8_t>(width * height * 4, 0) };
        const std::vector<StoredFrame> stored = StoredFrames(path);
        // webpmux numbers frames from 1.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const StoredFrame& frame = stored[i];
            const std::string single = folder.file("frame.webp");
            RunTool("webpmux -get frame " + std::to_string(i + 1) + " '" + path + "' -o '" + single
                + "'");
            RunTool("dwebp -pam '" + single + "' -o '" + folder.file("frame.pam") + "'");
            const RgbaImage pixels = ReadPam(folder / "frame.pam");
            for (int y = 0; y < frame.height; ++y) {
                for (int x = 0; x < frame.width; ++x) {
                    const std::uint8_t* from = &pixels.pixels[(y * frame.width + x) * 4];
                    std::uint8_t* to
                        = &canvas.pixels[((frame.top + y) * width + frame.left + x) * 4];
                    // Non-premultiplied over: with source alpha a and b the part of the canvas
                    // alpha left uncovered, the result has alpha a + b and each colour is weighted
                    // by a and b; alpha 128 over an opaque pixel gives a = 0.502, b = 0.498 and
                    // alpha 255.
                    const double a = from[3] / 255.0;
                    const double b = to[3] / 255.0 * (1 - a);
                    // With no blending, an opaque source or both pixels transparent, the source
                    // replaces the canvas pixel, which also avoids dividing by zero.
                    if (!frame.blend || from[3] == 255 || a + b == 0) {
                        std::copy(from, from + 4, to);
                        continue;
                    }
                    for (int channel = 0; channel < 3; ++channel)
                        to[channel] = static_cast<std::uint8_t>(
                            std::lround((from[channel] * a + to[channel] * b) / (a + b)));
                    to[3] = static_cast<std::uint8_t>(std::lround((a + b) * 255));
                }
            }
            // The frame is recorded before disposal, which affects only the next frame: dispose to
            // background clears its rectangle to transparent black.
            composed.push_back(canvas);
            if (frame.disposeToBackground)
                for (int y = frame.top; y < frame.top + frame.height; ++y)
                    std::fill_n(
                        canvas.pixels.begin() + (y * width + frame.left) * 4, frame.width * 4, 0);
        }
        return composed;
    }

    TEST(WebpReading, AnimationsMatchTheirFramesDecodedByDwebp)
    {
        testsupport::TempFolder folder;
        for (const WebpCase& c : kCases) {
            SCOPED_TRACE(c.label);
            std::string sources;
            std::vector<RgbaImage> sourceFrames;
            // Three frames, with the square moved 5 columns each step.
            for (int step = 0; step < 3; ++step) {
                const std::string name = folder.file("f" + std::to_string(step) + ".png");
                sourceFrames.push_back(Pattern(step, c.alpha));
                WritePng(name, sourceFrames.back());
                sources += " '" + name + "'";
            }
            const std::string path = folder.file("moving.webp");
            // 80 ms per frame and 2 loops, both checked below.
            RunTool(std::string("img2webp -loop 2 -d 80 ")
                + (c.lossy ? "-lossy -q 70" : "-lossless") + sources + " -o '" + path + "'");

            const auto frames = VisitAll(path);
            const auto reference = ReferenceFrames(folder, path, 33, 21);
            ASSERT_EQ(frames.size(), 3U);
            ASSERT_EQ(reference.size(), 3U);
            for (std::size_t i = 0; i < frames.size(); ++i) {
                SCOPED_TRACE("frame " + std::to_string(i + 1));
                EXPECT_EQ(frames[i].delayMs, 80);
                // Blending rounds its own way in each decoder.
                EXPECT_EQ(PixelDifference(frames[i].canvas, reference[i], 1), "");
                // Lossless frames must also equal the source pictures exactly; pixels with alpha 0
                // in both, such as column 0 with alpha, pass whatever their colour.
                if (!c.lossy)
                    EXPECT_EQ(PixelDifference(frames[i].canvas, sourceFrames[i]), "");
            }
            ExpectHeader(path, c, 3, 2);
        }
    }

} // namespace
} // namespace brindlecast::imaging
