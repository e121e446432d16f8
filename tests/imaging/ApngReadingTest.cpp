/*
 * Builds APNG files from hand-made frames, writes them into a temporary folder, reads them back
 * frame by frame and compares each composed canvas with an expectation drawn by the same small
 * painting helpers. Filled and Paint draw the expected canvases, FrameOf turns a rectangle and its
 * pixels into an encoder frame, and ReadApng does the encode, write and visit in one step. Besides
 * disposal and blending, the tests check delays, the header's frame and loop counts, stopping a
 * visit early, and a file assembled by the apngasm tool from separate PNG frames.
 */
#include "FileBytes.h"
#include "PictureReference.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "imaging/PictureFrames.h"
#include "imaging/PictureInfoReader.h"

#include <array>
#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::ApngFrame;
    using fixtures::ApngPicture;
    using Colour = std::array<std::uint8_t, 4>;

    // Colours are RGBA bytes in that order; only kHalfBlue and kClear are not opaque, so they are
    // the ones the over cases blend.
    constexpr Colour kRed { 255, 0, 0, 255 };
    constexpr Colour kGreen { 0, 255, 0, 255 };
    constexpr Colour kHalfBlue { 0, 0, 255, 128 };
    constexpr Colour kClear { 0, 0, 0, 0 };
    // Half-transparent blue over opaque red: alpha 128/255 of blue, 127/255 of red, opaque.
    constexpr Colour kBlueOverRed { 127, 0, 128, 255 };

    // Position and extent in canvas pixels: width and height are sizes, not right and bottom
    // edges.
    struct Rect {
        int left, top, width, height;
    };

    // Pixels are stored row by row from the top, four bytes each, so the vector ends up width *
    // height * 4 bytes long; a zero size gives no pixels.
    RgbaImage Filled(int width, int height, Colour colour)
    {
        RgbaImage image { width, height, {} };
        for (int i = 0; i < width * height; ++i)
            image.pixels.insert(image.pixels.end(), colour.begin(), colour.end());
        return image;
    }

    // Nothing clips the rectangle, so it must lie inside the image. The byte offset of pixel (x,
    // y) is (y * width + x) * 4: pixel (4, 1) on the 6-wide canvas starts at byte 40.
    void Paint(RgbaImage& image, Rect rect, Colour colour)
    {
        for (int y = rect.top; y < rect.top + rect.height; ++y)
            for (int x = rect.left; x < rect.left + rect.width; ++x)
                std::copy(
                    colour.begin(), colour.end(), image.pixels.begin() + (y * image.width + x) * 4);
    }

    // Only the pixel bytes of the image are taken, not its size, so their count must match the
    // rectangle. Dispose 0, 1 and 2 are none, background and previous, and blend 0 and 1 are
    // source and over, as the case labels below name them.
    ApngFrame FrameOf(Rect rect, const RgbaImage& pixels, int dispose, int blend)
    {
        ApngFrame frame;
        frame.left = rect.left;
        frame.top = rect.top;
        frame.width = rect.width;
        frame.height = rect.height;
        frame.rgba = pixels.pixels;
        frame.dispose = dispose;
        frame.blend = blend;
        return frame;
    }

    // The file is encoded, written and visited while the folder still exists, and the frames come
    // back as values.
    std::vector<VisitedFrame> ReadApng(const ApngPicture& picture)
    {
        testsupport::TempFolder folder;
        const std::string path = folder.file("moving.apng");
        testsupport::writeFile(path, fixtures::EncodeApng(picture));
        return VisitAll(path);
    }

    // A 6 x 4 canvas: frame 1 red with a transparent column 4; frame 2 half-transparent blue
    // over columns 2-4 of rows 1-2 with the operations under test; frame 3 a green pixel in the
    // corner, which shows what frame 2's disposal left.
    TEST(ApngReading, DisposeAndBlendComposeAsBrowsersShowThem)
    {
        const Rect whole { 0, 0, 6, 4 };
        const Rect column4 { 4, 0, 1, 4 };
        const Rect middle { 2, 1, 3, 2 };
        const Rect corner { 0, 0, 1, 1 };
        const struct {
            const char* label;
            int dispose;
            int blend;
        } cases[] = {
            { "none, source", 0, 0 },
            { "none, over", 0, 1 },
            { "background, source", 1, 0 },
            { "background, over", 1, 1 },
            { "previous, source", 2, 0 },
            { "previous, over", 2, 1 },
        };
        // The expected first canvas is also the canvas that background and previous disposal start
        // from for frame 3.
        RgbaImage first = Filled(6, 4, kRed);
        Paint(first, column4, kClear);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            // Width, height, a loop count of 0 (the delay test's 3 reads back as loopCount 3), and
            // true where the hidden-default-image test has false, so here the default image is the
            // first animation frame.
            ApngPicture picture { 6, 4, 0, true, {} };
            picture.frames.push_back(FrameOf(whole, first, 0, 0));
            picture.frames.push_back(FrameOf(middle, Filled(3, 2, kHalfBlue), c.dispose, c.blend));
            picture.frames.push_back(FrameOf(corner, Filled(1, 1, kGreen), 0, 0));

            RgbaImage second = first;
            // Source replaces the 3 x 2 middle outright, alpha included; over blends columns 2-3
            // onto opaque red, while column 4 was transparent, so the blue lands there unchanged
            // with its alpha of 128.
            if (c.blend == 0) {
                Paint(second, middle, kHalfBlue);
            } else {
                Paint(second, { 2, 1, 2, 2 }, kBlueOverRed);
                Paint(second, { 4, 1, 1, 2 }, kHalfBlue); // over the transparent column
            }
            // None keeps frame 2's result. Background starts from frame 1 and clears frame 2's
            // rectangle to transparent. Previous restores the canvas as it was before frame 2,
            // which is just frame 1.
            RgbaImage third = c.dispose == 0 ? second : first;
            if (c.dispose == 1)
                Paint(third, middle, kClear);
            Paint(third, corner, kGreen);

            const auto frames = ReadApng(picture);
            ASSERT_EQ(frames.size(), 3U);
            EXPECT_EQ(PixelDifference(frames[0].canvas, first), "");
            EXPECT_EQ(PixelDifference(frames[1].canvas, second), "");
            EXPECT_EQ(PixelDifference(frames[2].canvas, third), "");
        }
    }

    TEST(ApngReading, AFirstFrameToRestoreIsClearedAndAHiddenDefaultImageIsNotShown)
    {
        // The default image is not part of the animation; the first frame, a red square at an
        // offset, asks to be restored to the picture before it: the transparent canvas.
        ApngPicture picture { 4, 4, 0, false, {} };
        // Disposal 2 on the very first frame: there is no earlier frame, so restoring leaves the
        // transparent canvas and the red square is gone by frame 2.
        picture.frames.push_back(FrameOf({ 1, 1, 2, 2 }, Filled(2, 2, kRed), 2, 0));
        // Blending over the restored canvas puts opaque green onto transparent pixels, which is
        // plain green.
        picture.frames.push_back(FrameOf({ 0, 0, 1, 1 }, Filled(1, 1, kGreen), 0, 1));
        RgbaImage firstShown = Filled(4, 4, kClear);
        Paint(firstShown, { 1, 1, 2, 2 }, kRed);
        RgbaImage secondShown = Filled(4, 4, kClear);
        Paint(secondShown, { 0, 0, 1, 1 }, kGreen);

        const auto frames = ReadApng(picture);
        ASSERT_EQ(frames.size(), 2U);
        EXPECT_EQ(PixelDifference(frames[0].canvas, firstShown), "");
        EXPECT_EQ(PixelDifference(frames[1].canvas, secondShown), "");
    }

    TEST(ApngReading, DelaysComeFromTheFrameControls)
    {
        const struct {
            std::uint16_t numerator;
            std::uint16_t denominator;
            int delayMs;
        } cases[] = {
            { 1, 10, 100 },
            { 3, 0, 30 }, // a zero denominator means hundredths
            { 1, 3, 333 },
            { 0, 100, 0 },
        };
        // A loop count of 3, checked below through both the header and the PNG info reader.
        ApngPicture picture { 2, 2, 3, true, {} };
        for (const auto& c : cases) {
            ApngFrame frame = FrameOf({ 0, 0, 2, 2 }, Filled(2, 2, kGreen), 0, 0);
            frame.delayNumerator = c.numerator;
            frame.delayDenominator = c.denominator;
            picture.frames.push_back(frame);
        }
        testsupport::TempFolder folder;
        const std::string path = folder.file("timed.png");
        testsupport::writeFile(path, fixtures::EncodeApng(picture));
        const auto frames = VisitAll(path);
        ASSERT_EQ(frames.size(), std::size(cases));
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i].delayMs, cases[i].delayMs) << i;

        const auto header = ReadPictureHeader(path);
        ASSERT_TRUE(header.ok());
        // Four frames are counted here, matching the four frames written, since the default image
        // is part of the animation.
        EXPECT_EQ(header.value().frameCount, 4);
        EXPECT_EQ(header.value().loopCount, 3);
        const auto info = readPngInfo(path);
        ASSERT_TRUE(info.ok());
        EXPECT_TRUE(info.value().animated);
        EXPECT_EQ(info.value().frames, 4);
        EXPECT_EQ(info.value().loopCount, 3);
    }

    TEST(ApngReading, VisitingStopsWhenAsked)
    {
        ApngPicture picture { 2, 2, 0, true, {} };
        for (int i = 0; i < 3; ++i)
            picture.frames.push_back(FrameOf({ 0, 0, 2, 2 }, Filled(2, 2, kGreen), 0, 0));
        testsupport::TempFolder folder;
        const std::string path = folder.file("three.png");
        testsupport::writeFile(path, fixtures::EncodeApng(picture));
        int visited = 0;
        const auto result
            = VisitPictureFrames(path, [&](const RgbaImage&, int) { return ++visited < 2; });
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(visited, 2);
    }

    // Frames of a picture moving over a transparent background, assembled by apngasm, which
    // stores each frame as the changed rectangle with the operations it finds smallest: the
    // composed frames are the frames given to it.
    TEST(ApngReading, AnAssembledAnimationShowsTheFramesItWasMadeFrom)
    {
        testsupport::TempFolder folder;
        std::vector<RgbaImage> sources;
        for (int i = 0; i < 4; ++i) {
            RgbaImage frame = Filled(16, 12, kClear);
            // An opaque band along the bottom, an opaque square moving 3 pixels right per frame
            // and a translucent square (alpha 160) moving 2 pixels left, so each frame changes in
            // more than one place.
            Paint(frame, { 0, 8, 16, 4 }, { 40, 90, 200, 255 });
            Paint(frame, { 2 + 3 * i, 2, 5, 5 }, { 250, 180, 20, 255 });
            Paint(frame, { 12 - 2 * i, 1, 3, 3 }, { 20, 200, 90, 160 });
            // Colour type 6 with 8-bit samples is PNG's RGBA layout, so the frame's bytes go in as
            // they are.
            fixtures::PngSamples samples { 16, 12, 6, 8, false, {}, {}, {} };
            samples.samples.assign(frame.pixels.begin(), frame.pixels.end());
            testsupport::writeFile(folder / ("frame00" + std::to_string(i + 1) + ".png"),
                fixtures::EncodePng(samples));
            sources.push_back(frame);
        }
        const std::string path = folder.file("moving.png");
        // apngasm finds frame002.png to frame004.png from the first file's name; the 1 20 delay is
        // 1/20 s, the 50 ms checked below, and -l2 is read back as loopCount 2.
        RunTool("apngasm '" + path + "' '" + folder.file("frame001.png") + "' 1 20 -l2 -z0");

        const auto frames = VisitAll(path);
        ASSERT_EQ(frames.size(), sources.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            EXPECT_EQ(PixelDifference(frames[i].canvas, sources[i]), "");
            EXPECT_EQ(frames[i].delayMs, 50);
        }
        const auto header = ReadPictureHeader(path);
        ASSERT_TRUE(header.ok());
        EXPECT_EQ(header.value().loopCount, 2);
        // The transparent background makes the assembled file carry alpha.
        EXPECT_TRUE(header.value().hasAlpha);
    }

} // namespace
} // namespace brindlecast::imaging
