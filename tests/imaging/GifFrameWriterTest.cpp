/*
 * saveGifFrame copies one frame of a GIF file into a new one-frame file, keeping the source's
 * screen and global table. The tests load both source and result with GifImage and compare them
 * field by field; the returned value is true when a file was written and false when the index
 * names no frame. Failures must carry the file's name and the reason, keep any earlier file of the
 * target's name and leave the folder's entries as they were.
 */
#include "imaging/GifFrameWriter.h"

#include "FileBytes.h"
#include "GifFixture.h"
#include "TempFolder.h"
#include "imaging/GifImage.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::GifFixture;
    using fixtures::GifFixtureFrame;
    using testsupport::readFileBytes;
    using testsupport::TempFolder;

    // An animation with a bit of everything a frame can carry.
    GifFixture mixedAnimation()
    {
        // Five frames on a 24 x 16 screen with a 16-colour global table: a delay, a sub-rectangle
        // with a 64-colour local table whose last entry is transparent and a disposal, a comment,
        // an interlaced frame on a 2-colour table, and a frame with no picture.
        GifFixture fixture = GifFixture::animation(24, 16, 5, 16);
        fixture.backgroundIndex = 7;
        fixture.frames[0].delay = 10;
        fixture.frames[1].left = 3;
        fixture.frames[1].top = 4;
        fixture.frames[1].width = 9;
        fixture.frames[1].height = 5;
        fixture.frames[1].localColors = 64;
        fixture.frames[1].transparentIndex = 63;
        fixture.frames[1].disposal = 2;
        fixture.frames[2].comment = "made by the fixture";
        fixture.frames[3].interlaced = true;
        fixture.frames[3].localColors = 2;
        fixture.frames[4].width = 0; // no picture
        return fixture;
    }

    TEST(GifFrameWriter, EverySplitFrameLoadsBackUnchanged)
    {
        TempFolder folder;
        const GifFixture fixture = mixedAnimation();
        fixtures::writeGif(folder / "walk.gif", fixture);
        auto source = GifImage::load(folder / "walk.gif");
        ASSERT_TRUE(source) << source.error().detail;

        for (int k = 0; k < static_cast<int>(fixture.frames.size()); ++k) {
            SCOPED_TRACE("frame " + std::to_string(k));
            const auto target = folder / ("walk_F" + std::to_string(k + 1) + ".gif");
            auto saved = saveGifFrame(folder / "walk.gif", k, target);
            ASSERT_TRUE(saved) << saved.error().detail;
            // True means a file was written, not only that no error occurred.
            EXPECT_TRUE(saved.value());

            auto split = GifImage::load(target);
            ASSERT_TRUE(split) << split.error().detail;
            const GifScreen& screen = split.value().screen;
            EXPECT_EQ(screen.width, 24);
            EXPECT_EQ(screen.height, 16);
            EXPECT_EQ(screen.backgroundIndex, 7);
            // The split file keeps the source's global table even where the frame brings its own.
            EXPECT_EQ(screen.globalColorMap, source.value().screen.globalColorMap);
            ASSERT_EQ(split.value().frames.size(), 1U);
            const GifFrame& want = source.value().frames[static_cast<std::size_t>(k)];
            const GifFrame& got = split.value().frames[0];
            EXPECT_EQ(got.left, want.left);
            EXPECT_EQ(got.top, want.top);
            EXPECT_EQ(got.width, want.width);
            EXPECT_EQ(got.height, want.height);
            EXPECT_EQ(got.localColorMap, want.localColorMap);
            // Graphic control and extensions come through as they were, so disposal, delay and
            // transparency survive the split.
            EXPECT_EQ(got.graphicControl, want.graphicControl);
            EXPECT_EQ(got.extensions, want.extensions);
            EXPECT_EQ(got.raster, want.raster);
            EXPECT_EQ(got.yieldsBitmap(), want.yieldsBitmap());
            // Readers that look at the signature see 89a exactly when extensions are kept.
            const std::vector<std::uint8_t> bytes = readFileBytes(target);
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6),
                want.extensions.empty() ? "GIF87a" : "GIF89a");
        }
    }

    // giflib would cut such indices down to the table's width; the writer pads the table with
    // black instead, so that the raster survives exactly.
    TEST(GifFrameWriter, IndicesPastTheTableSurviveAndSeeBlack)
    {
        // No global table, and the local table is cut down to 4 entries, or to none, after a
        // raster drawn with up to 256 colours, so indices point past the table.
        GifFixture shortTable = GifFixture::animation(16, 2, 1, 0);
        shortTable.frames[0].localColors = 256;
        shortTable.frames[0].shrinkLocalTableTo = 4;
        GifFixture noTable = shortTable;
        noTable.frames[0].shrinkLocalTableTo = 0;

        for (const auto& [name, fixture] :
            { std::pair { "short_local_table", shortTable }, std::pair { "no_table", noTable } }) {
            SCOPED_TRACE(name);
            TempFolder folder;
            fixtures::writeGif(folder / "odd.gif", fixture);
            auto source = GifImage::load(folder / "odd.gif");
            ASSERT_TRUE(source) << source.error().detail;
            auto saved = saveGifFrame(folder / "odd.gif", 0, folder / "odd_F1.gif");
            ASSERT_TRUE(saved && saved.value()) << (saved ? "" : saved.error().detail);
            auto split = GifImage::load(folder / "odd_F1.gif");
            ASSERT_TRUE(split) << split.error().detail;

            const GifFrame& want = source.value().frames[0];
            const GifFrame& got = split.value().frames[0];
            EXPECT_EQ(got.raster, want.raster);
            // The split frame's table must reach the largest index the raster uses.
            const std::uint8_t largest = *std::max_element(want.raster.begin(), want.raster.end());
            ASSERT_GT(got.localColorMap.size(), largest);
            for (std::size_t i = 0; i < got.localColorMap.size(); ++i)
                EXPECT_EQ(got.localColorMap[i],
                    i < want.localColorMap.size() ? want.localColorMap[i] : GifColor {})
                    << i;
        }
    }

    TEST(GifFrameWriter, IndexPastTheLastFrameWritesNothing)
    {
        TempFolder folder;
        fixtures::writeGif(folder / "still.gif", GifFixture::animation(4, 4, 1, 2));
        fixtures::writeFixtureBytes(folder / "earlier.gif", { 'o', 'l', 'd' });
        // Index 1 is just past the single frame, 7 is far past it and -1 is before the first: each
        // gives false without an error.
        for (const int index : { 1, 7, -1 }) {
            SCOPED_TRACE(index);
            auto saved = saveGifFrame(folder / "still.gif", index, folder / "earlier.gif");
            ASSERT_TRUE(saved) << saved.error().detail;
            EXPECT_FALSE(saved.value());
        }
        EXPECT_EQ(
            readFileBytes(folder / "earlier.gif"), (std::vector<std::uint8_t> { 'o', 'l', 'd' }));
        // No file appeared, not even a temporary one.
        EXPECT_EQ(folder.entries(), (std::set<std::string> { "earlier.gif", "still.gif" }));
    }

    // The message is a part the error detail must contain, not the whole detail.
    struct FailureCase {
        const char* name;
        const char* source; // inside the test folder
        const char* target;
        const char* message;
    };

    // A failed save reports which file and why, keeps an earlier file of the target's name
    // and leaves no temporary file behind.
    TEST(GifFrameWriter, FailuresAreReportedAndLeaveTheTargetAlone)
    {
        // The damaged file loses its last six bytes, trailer included, and saving frame 0 from it
        // still fails, with the error naming frame 2.
        const FailureCase cases[] = {
            { "source missing", "gone.gif", "earlier.gif", "gone.gif: cannot open the file" },
            { "source damaged", "damaged.gif", "earlier.gif",
                "damaged.gif: cannot decode frame 2" },
            { "target folder missing", "walk.gif", "no/such/folder/walk_F1.gif",
                "walk_F1.gif: cannot create a file in its folder: No such file or directory" },
            { "target is a folder", "walk.gif", "folder", "folder: it is a folder" },
        };
        for (const FailureCase& failure : cases) {
            SCOPED_TRACE(failure.name);
            TempFolder folder;
            const GifFixture fixture = GifFixture::animation(6, 6, 2, 4);
            fixtures::writeGif(folder / "walk.gif", fixture);
            std::vector<std::uint8_t> damaged = fixtures::encodeGif(fixture);
            damaged.resize(damaged.size() - 6);
            fixtures::writeFixtureBytes(folder / "damaged.gif", damaged);
            fixtures::writeFixtureBytes(folder / "earlier.gif", { 'o', 'l', 'd' });
            std::filesystem::create_directory(folder / "folder");
            // The folder's entries before the save, so any file left over afterwards shows as a
            // difference.
            const auto before = folder.entries();

            auto saved = saveGifFrame(folder / failure.source, 0, folder / failure.target);
            ASSERT_FALSE(saved);
            EXPECT_NE(saved.error().detail.find(failure.message), std::string::npos)
                << saved.error().detail;
            EXPECT_EQ(readFileBytes(folder / "earlier.gif"),
                (std::vector<std::uint8_t> { 'o', 'l', 'd' }));
            EXPECT_EQ(folder.entries(), before);
        }
    }

    // An existing target is overwritten by a readable one-frame GIF rather than making the save
    // fail.
    TEST(GifFrameWriter, ReplacesAnEarlierFile)
    {
        TempFolder folder;
        fixtures::writeGif(folder / "walk.gif", GifFixture::animation(6, 6, 2, 4));
        fixtures::writeFixtureBytes(folder / "walk_F2.gif", { 'o', 'l', 'd' });
        auto saved = saveGifFrame(folder / "walk.gif", 1, folder / "walk_F2.gif");
        ASSERT_TRUE(saved && saved.value());
        auto split = GifImage::load(folder / "walk_F2.gif");
        ASSERT_TRUE(split) << split.error().detail;
        EXPECT_EQ(split.value().frames.size(), 1U);
    }

} // namespace
} // namespace brindlecast::imaging
