// The pieces of playing animated GIFs as a browser does: the timing of a frame and the
// lossless bitmap of a composed area.
#include "FileBytes.h"
#include "HexBytes.h"
#include "PackingModeTest.h"
#include "conversion/CompositeBitmap.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifTiming.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using brindlecast::testsupport::hexBytes;
using brindlecast::testsupport::sameBytes;

TEST(GifTiming, FramesFollowTheDelayAtTheFrameRate)
{
    const struct {
        int delay; // hundredths of a second
        int frameRate;
        int frames;
    } cases[] = {
        { 0, 20, 2 }, // 0 and 1 are shown for 10 hundredths, as browsers do
        { 1, 20, 2 }, { 2, 20, 1 }, // 0.4 frames: still one
        { 7, 20, 1 }, // 1.4
        { 25, 20, 5 }, { 5, 30, 2 }, // 1.5 rounds up
        { 37, 20, 7 }, // 7.4
        { 100, 1, 1 }, { 65535, 100, 65535 }, // the longest delay a GIF stores
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovieFramesForGifDelay(c.delay, c.frameRate), c.frames)
            << c.delay << " at " << c.frameRate;
}

namespace
{
imaging::RgbaImage Canvas(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    return { width, height, pixels };
}
} // namespace

// Worked by hand: the area's colours in order of appearance, transparency as (0, 0, 0, 0);
// rows of a multiple of 4 bytes.
TEST(CompositeBitmap, FewColoursMapToATableOfTheirOwn)
{
    const auto canvas = Canvas(4, 2,
        hexBytes("FF 00 00 FF  00 00 00 00  FF 00 00 FF  00 80 FF FF"
                 "00 80 FF FF  00 80 FF FF  00 00 00 00  01 02 03 FF"));
    const CompositeBitmap bitmap = MakeCompositeBitmap(canvas, { 1, 0, 4, 2 });
    EXPECT_EQ(bitmap.format, 3);
    EXPECT_EQ(bitmap.width, 3);
    EXPECT_EQ(bitmap.storedWidth, 4);
    EXPECT_EQ(bitmap.height, 2);
    EXPECT_TRUE(
        sameBytes(bitmap.table, hexBytes("00 00 00 00  FF 00 00 FF  00 80 FF FF  01 02 03 FF")));
    EXPECT_TRUE(sameBytes(bitmap.pixels, hexBytes("00 01 02 00  02 00 03 00")));
}

// Past 256 colours each pixel is stored as alpha, red, green, blue.
TEST(CompositeBitmap, ManyColoursGiveThirtyTwoBitPixels)
{
    imaging::RgbaImage canvas { 257, 1, {} };
    for (int i = 0; i < 257; ++i)
        canvas.pixels.insert(canvas.pixels.end(),
            { static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 255 });
    canvas.pixels[0 * 4 + 3] = 0; // the first pixel transparent: (0, 0, 0, 0)
    canvas.pixels[0] = 0;
    canvas.pixels[2] = 0;
    const CompositeBitmap bitmap = MakeCompositeBitmap(canvas, { 0, 0, 257, 1 });
    EXPECT_EQ(bitmap.format, 5);
    EXPECT_EQ(bitmap.storedWidth, 257);
    EXPECT_TRUE(bitmap.table.empty());
    ASSERT_EQ(bitmap.pixels.size(), 257u * 4);
    EXPECT_TRUE(sameBytes({ bitmap.pixels.begin(), bitmap.pixels.begin() + 8 },
        hexBytes("00 00 00 00  FF 01 00 07")));
    EXPECT_TRUE(
        sameBytes({ bitmap.pixels.end() - 4, bitmap.pixels.end() }, hexBytes("FF 00 01 07")));
}

// JPEGs keep `imageDelay` and have no frames to compose: the option changes no byte of their movie.
TEST_F(PackingModeTest, BrowserAnimationLeavesJpegMoviesAsTheyWere)
{
    project.outputName = folder.file("plain.swf");
    project.imageDelay = 4;
    project.images = { folder.writeJpeg("a.jpg", fixtures::makeJpeg({ 20, 12 })),
        folder.writeJpeg("b.jpg", fixtures::makeJpeg({ 9, 30 })) };
    ConvertAllInOne(project, host);
    project.browserAnimation = true;
    project.outputName = folder.file("browser.swf");
    ConvertAllInOne(project, host);
    EXPECT_TRUE(sameBytes(testsupport::readFileBytes(folder.file("browser.swf")),
        testsupport::readFileBytes(folder.file("plain.swf"))));
}
