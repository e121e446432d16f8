/*
 * Feeds damaged, oversized and odd GIF data to the loaders and checks each outcome.
 * GifImage::loadBytes and load must either refuse with an error whose detail starts with the given
 * name, or return frames exactly as stored. GifFrameReader streams frames that a whole load
 * refuses to hold, and GifAnimationComposer refuses a screen size that a load still accepts.
 * Inputs come from the fixture encoder and writer, then some are altered by hand: descriptor sizes
 * that disagree with the stored data, inserted comment records, and every prefix of a file.
 */
#include "GifFixture.h"
#include "GifFixtureWriter.h"
#include "imaging/GifAnimationComposer.h"
#include "imaging/GifFrameReader.h"
#include "imaging/GifImage.h"
#include "imaging/GifRendering.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::GifFixture;
    using fixtures::GifFixtureFrame;

    // Builds an 8 x 8 screen with one frame drawn from four colours, then overwrites only the size
    // its descriptor declares, so the claim no longer matches the stored pixel data.
    GifFixture oneFrameClaiming(int claimedWidth, int claimedHeight)
    {
        GifFixture fixture = GifFixture::animation(8, 8, 1, 4);
        fixture.frames[0].claimedWidth = claimedWidth;
        fixture.frames[0].claimedHeight = claimedHeight;
        return fixture;
    }

    struct RefusedCase {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message; // part of the error text
    };

    TEST(GifHostileInput, DamagedFilesAreRefusedWithAReason)
    {
        // The limits checked are 16384 per side and 67108864 pixels in all; 16384 x 4097 passes
        // both side checks but comes to 67125248 pixels, so only the area check can refuse it.
        const RefusedCase cases[] = {
            { "empty_file", {}, "bad.gif: cannot read the GIF header" },
            { "not_a_gif", { 'J', 'F', 'I', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
                "bad.gif: cannot read the GIF header" },
            { "descriptor_wider_than_limit", fixtures::encodeGif(oneFrameClaiming(16385, 1)),
                "frame 1 is refused: 16385 x 1 pixels is wider than 16384 pixels" },
            { "descriptor_taller_than_limit", fixtures::encodeGif(oneFrameClaiming(1, 65535)),
                "taller than 16384 pixels" },
            { "descriptor_over_pixel_limit", fixtures::encodeGif(oneFrameClaiming(16384, 4097)),
                "is more than 67108864 pixels" },
            { "descriptor_larger_than_data", fixtures::encodeGif(oneFrameClaiming(64, 64)),
                "cannot decode frame 1" },
        };
        for (const RefusedCase& refused : cases) {
            SCOPED_TRACE(refused.name);
            auto loaded = GifImage::loadBytes(refused.bytes, "bad.gif");
            ASSERT_FALSE(loaded);
            // Each error must contain its case's text and also begin with "bad.gif: "; rfind from
            // position 0 can only match at the start, so it works as a starts-with test.
            EXPECT_NE(loaded.error().detail.find(refused.message), std::string::npos)
                << loaded.error().detail;
            EXPECT_EQ(loaded.error().detail.rfind("bad.gif: ", 0), 0U) << loaded.error().detail;
        }
    }

    // Empty comment records (3 bytes each) placed after the header and global table.
    std::vector<std::uint8_t> withEmptyComments(int count)
    {
        std::vector<std::uint8_t> bytes = fixtures::encodeGif(GifFixture::animation(2, 2, 1, 2));
        // The three bytes are the extension introducer, the comment label and a zero-length
        // sub-block that ends the record.
        const std::vector<std::uint8_t> comment = { 0x21, 0xFE, 0x00 };
        std::vector<std::uint8_t> comments;
        for (int i = 0; i < count; ++i)
            comments.insert(comments.end(), comment.begin(), comment.end());
        // 13 bytes of signature and screen descriptor plus two 3-byte colour entries give offset
        // 19, the first byte after the global table, so every comment comes before the first
        // frame's records.
        constexpr long kHeaderAndTwoColours = 13 + 2 * 3;
        bytes.insert(bytes.begin() + kHeaderAndTwoColours, comments.begin(), comments.end());
        return bytes;
    }

    TEST(GifHostileInput, ExtensionBlocksBeforeAFrameAreCapped)
    {
        // Exactly 65536 records still load, and all of them are kept on the first frame; one more
        // is refused, so the cap includes its limit.
        auto most = GifImage::loadBytes(withEmptyComments(65536));
        ASSERT_TRUE(most) << most.error().detail;
        EXPECT_EQ(most.value().frames[0].extensions.size(), 65536U);

        auto tooMany = GifImage::loadBytes(withEmptyComments(65537), "blocks.gif");
        ASSERT_FALSE(tooMany);
        EXPECT_EQ(
            tooMany.error().detail, "blocks.gif: more than 65536 extension blocks before frame 1");
    }

    TEST(GifHostileInput, CountlessFramesAreReadOneByOneButNotHeldWhole)
    {
        std::vector<std::uint8_t> bytes;
        fixtures::GifFixtureWriter writer(bytes);
        const std::vector<fixtures::FixtureRgb> table = { { 0, 0, 0 }, { 9, 9, 9 } };
        ASSERT_EQ(writer.begin(1, 1, table), "");
        const fixtures::GifFixtureImage empty;
        // The loop runs kMaxHeldGifFrames + 1 times, one frame past what a whole load will hold,
        // each a default GifFixtureImage on a 1 x 1 screen.
        for (int i = 0; i <= kMaxHeldGifFrames; ++i)
            ASSERT_EQ(writer.addFrame(empty), "");
        ASSERT_EQ(writer.close(), "");

        auto whole = GifImage::loadBytes(bytes, "countless.gif");
        ASSERT_FALSE(whole);
        EXPECT_EQ(whole.error().detail, "countless.gif: more than 65536 frames");

        // Reading frame by frame has no such cap: every next() must succeed until it yields an
        // empty result, and the count read then equals the number written.
        auto reader = GifFrameReader::openBytes(bytes);
        ASSERT_TRUE(reader) << reader.error().detail;
        while (true) {
            auto frame = reader.value().next();
            ASSERT_TRUE(frame) << frame.error().detail;
            if (!frame.value())
                break;
        }
        EXPECT_EQ(reader.value().framesRead(), kMaxHeldGifFrames + 1);
    }

    TEST(GifHostileInput, MissingFileNamesThePath)
    {
        // The error gives the path exactly as passed, then the system's reason why the open
        // failed.
        auto loaded = GifImage::load("/nonexistent/folder/walk.gif");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().detail,
            "/nonexistent/folder/walk.gif: cannot open the file: No such file or directory");
    }

    // Cutting a file anywhere never hands over a partial frame: either the cut falls between
    // records and the complete frames before it load, or the load fails.
    TEST(GifHostileInput, EveryTruncationFailsCleanlyOrKeepsCompleteFrames)
    {
        GifFixture fixture = GifFixture::animation(12, 9, 3, 16);
        // The second frame is offset, smaller, interlaced and has its own table and transparency,
        // and the third carries a comment, so the cuts cross each kind of record.
        fixture.frames[1] = GifFixtureFrame::at(3, 2, 5, 6);
        fixture.frames[1].localColors = 4;
        fixture.frames[1].transparentIndex = 1;
        fixture.frames[1].interlaced = true;
        fixture.frames[2].comment = "last";
        const std::vector<std::uint8_t> whole = fixtures::encodeGif(fixture);
        auto complete = GifImage::loadBytes(whole);
        ASSERT_TRUE(complete) << complete.error().detail;

        int loadedPrefixes = 0;
        // Prefixes run from zero bytes up to one byte short of the file, so the complete file
        // itself is never among them.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const std::vector<std::uint8_t> cut(
                whole.begin(), whole.begin() + static_cast<long>(size));
            auto loaded = GifImage::loadBytes(cut, "cut.gif");
            if (!loaded) {
                // A failed prefix must still name the file first; the cut size is streamed so a
                // failure points at the exact length.
                EXPECT_EQ(loaded.error().detail.rfind("cut.gif: ", 0), 0U) << size;
                continue;
            }
            ++loadedPrefixes;
            const std::vector<GifFrame>& frames = loaded.value().frames;
            // A loading prefix may have fewer frames, but each frame it keeps must have the same
            // raster as the complete load's frame at that index.
            ASSERT_LE(frames.size(), complete.value().frames.size()) << size;
            for (std::size_t i = 0; i < frames.size(); ++i)
                EXPECT_EQ(frames[i].raster, complete.value().frames[i].raster) << size;
        }
        // The cuts after the header, after each of the three frames (the last one drops only
        // the trailer) and after the extension blocks of frames 2 and 3.
        EXPECT_EQ(loadedPrefixes, 6);
    }

    // Damage that still leaves a readable file has a defined result.
    TEST(GifHostileInput, OddButReadableFramesLoadAsStored)
    {
        GifFixture fixture;
        fixture.width = 4;
        fixture.height = 4;
        fixture.globalColors = 4;
        // As the assertions read at(): frame 1 is 0 wide and 3 tall, frame 2 is 10 x 10 on a 4 x 4
        // screen, and frame 3 declares 256 local colours that the encoder cuts to a 4-entry table.
        fixture.frames = { GifFixtureFrame::at(1, 1, 0, 3), GifFixtureFrame::at(2, 2, 10, 10),
            GifFixtureFrame::at(0, 0, 8, 8) };
        fixture.frames[2].localColors = 256;
        fixture.frames[2].shrinkLocalTableTo = 4;
        auto loaded = GifImage::loadBytes(fixtures::encodeGif(fixture));
        ASSERT_TRUE(loaded) << loaded.error().detail;
        const std::vector<GifFrame>& frames = loaded.value().frames;
        ASSERT_EQ(frames.size(), 3U);

        // A zero-width frame has no picture.
        EXPECT_EQ(frames[0].height, 3);
        EXPECT_FALSE(frames[0].yieldsBitmap());
        EXPECT_TRUE(frames[0].raster.empty());
        EXPECT_EQ(
            renderGifFrame(frames[0], loaded.value().screen.globalColorMap).pixels.size(), 0U);

        // A frame larger than the screen keeps its size and raster.
        EXPECT_EQ(frames[1].width, 10);
        EXPECT_EQ(frames[1].raster, fixtures::gifFixtureRaster(fixture, 1));

        // Indices past the 4-entry table are kept as stored and render transparent.
        EXPECT_EQ(frames[2].localColorMap.size(), 4U);
        EXPECT_EQ(frames[2].raster, fixtures::gifFixtureRaster(fixture, 2));
        const RgbaImage picture = renderGifFrame(frames[2], loaded.value().screen.globalColorMap);
        for (std::size_t i = 0; i < frames[2].raster.size(); ++i)
            EXPECT_EQ(picture.pixels[i * 4 + 3], frames[2].raster[i] < 4 ? 255 : 0) << i;
    }

    TEST(GifHostileInput, DescriptorSmallerThanItsDataTakesTheFirstPixels)
    {
        // The stored data holds more than the claimed 2 x 2, and the load keeps the first four
        // stored pixels in order instead of refusing.
        const GifFixture fixture = oneFrameClaiming(2, 2);
        auto loaded = GifImage::loadBytes(fixtures::encodeGif(fixture));
        ASSERT_TRUE(loaded) << loaded.error().detail;
        const std::vector<std::uint8_t> stored = fixtures::gifFixtureRaster(fixture, 0);
        EXPECT_EQ(loaded.value().frames[0].raster,
            std::vector<std::uint8_t>(stored.begin(), stored.begin() + 4));
    }

    TEST(GifHostileInput, HugeScreenLoadsButIsNotComposed)
    {
        // The screen declares 65535 x 65535 while its only frame is 2 x 2; loading accepts and
        // records that size, and the side check refuses it only when a composer is created,
        // reporting the width first.
        GifFixture fixture = GifFixture::animation(65535, 65535, 0, 2);
        fixture.frames = { GifFixtureFrame::at(0, 0, 2, 2) };
        auto loaded = GifImage::loadBytes(fixtures::encodeGif(fixture));
        ASSERT_TRUE(loaded) << loaded.error().detail;
        EXPECT_EQ(loaded.value().screen.width, 65535);
        auto composer = GifAnimationComposer::create(loaded.value().screen);
        ASSERT_FALSE(composer);
        EXPECT_EQ(composer.error().detail,
            "the GIF's screen is refused: 65535 x 65535 pixels is wider than 16384 pixels");
    }

} // namespace
} // namespace brindlecast::imaging
