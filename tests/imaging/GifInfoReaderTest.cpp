/*
 * Checks that readGifInfo on a file and gifInfoOf on an image loaded from the same bytes report
 * identical values. The fixtures vary table size, local tables, transparency, header version,
 * extensions and frame count. Each row of the case table gives the expected bits per pixel, colour
 * resolution, version and transparency, and the other fields are the same in every case. The file
 * also checks how the background colour is packed, and that cut or missing files give errors
 * naming the file.
 */
#include "imaging/GifInfoReader.h"

#include "GifFixture.h"
#include "GifFixtureWriter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::GifFixture;

    GifFixture withGlobal(int colors)
    {
        return GifFixture::animation(10, 6, 1, colors);
    }

    GifFixture localBeatsGlobal()
    {
        GifFixture fixture = GifFixture::animation(10, 6, 2, 4);
        fixture.frames[1].localColors = 256;
        return fixture;
    }

    GifFixture transparentOnlyFrame()
    {
        GifFixture fixture = withGlobal(16);
        fixture.frames[0].transparentIndex = 3;
        return fixture;
    }

    GifFixture plainWith89aHeader()
    {
        GifFixture fixture = withGlobal(16);
        fixture.header89a = true;
        return fixture;
    }

    GifFixture controlWithoutTransparency()
    {
        GifFixture fixture = GifFixture::animation(10, 6, 3, 16);
        fixture.frames[2].delay = 5;
        return fixture;
    }

    GifFixture commentOnly()
    {
        GifFixture fixture = GifFixture::animation(10, 6, 2, 2);
        fixture.frames[1].comment = "hello";
        return fixture;
    }

    GifFixture noFrames()
    {
        return GifFixture::animation(10, 6, 0, 8);
    }

    GifFixture noTableAtAll()
    {
        // No global table, and the frame's local table is declared with 2 colours but shrunk to
        // none, so no table holds any entry.
        GifFixture fixture = GifFixture::animation(10, 6, 1, 0);
        fixture.frames[0].localColors = 2;
        fixture.frames[0].shrinkLocalTableTo = 0;
        return fixture;
    }

    struct InfoCase {
        const char* name;
        GifFixture (*make)();
        int bitsPerPixel;
        int colorResolution;
        int version;
        bool transparent;
    };

    // Bits per pixel follow the largest table in use: 256 colours give 8, 16 give 4 and 2 give 1,
    // with colour resolution one less, and no table gives 0 and -1. Version is 2 when a frame sets
    // a delay, transparency or comment, 1 otherwise even under an 89a header, and 0 with no
    // frames.
    const InfoCase kInfoCases[] = {
        { "global_256", [] { return withGlobal(256); }, 8, 7, 1, false },
        { "global_16", [] { return withGlobal(16); }, 4, 3, 1, false },
        { "global_2", [] { return withGlobal(2); }, 1, 0, 1, false },
        { "local_256_beats_global_4", localBeatsGlobal, 8, 7, 1, false },
        { "transparent_only_frame", transparentOnlyFrame, 4, 3, 2, true },
        { "plain_with_89a_header", plainWith89aHeader, 4, 3, 1, false },
        { "control_without_transparency", controlWithoutTransparency, 4, 3, 2, false },
        { "comment_only", commentOnly, 1, 0, 2, false },
        { "no_frames", noFrames, 3, 2, 0, false },
        { "no_table_at_all", noTableAtAll, 0, -1, 1, false },
    };

    TEST(GifInfoReader, ValuesFollowTheTablesAndExtensions)
    {
        testsupport::TempFolder folder;
        for (const InfoCase& infoCase : kInfoCases) {
            SCOPED_TRACE(infoCase.name);
            const auto path = folder / (std::string(infoCase.name) + ".gif");
            const std::vector<std::uint8_t> bytes = fixtures::encodeGif(infoCase.make());
            fixtures::writeFixtureBytes(path, bytes);
            auto read = readGifInfo(path);
            ASSERT_TRUE(read) << read.error().detail;
            // The values of a GIF already in memory are those read from its file.
            auto image = GifImage::loadBytes(bytes);
            ASSERT_TRUE(image) << image.error().detail;
            const GifInfo& fromFile = read.value();
            // The in-memory form takes the byte count from the caller, so fileSize matches only
            // because bytes.size() is passed here.
            const GifInfo held = gifInfoOf(image.value(), bytes.size());
            for (const GifInfo* info : { &fromFile, &held }) {
                SCOPED_TRACE(info == &held ? "from memory" : "from the file");
                EXPECT_EQ(info->fileSize, bytes.size());
                EXPECT_EQ(info->width, 10);
                EXPECT_EQ(info->height, 6);
                EXPECT_EQ(info->bitsPerPixel, infoCase.bitsPerPixel);
                EXPECT_EQ(info->colorResolution, infoCase.colorResolution);
                EXPECT_EQ(info->version, infoCase.version);
                EXPECT_EQ(info->transparent, infoCase.transparent);
                // These four fields are the same for every case in the table.
                EXPECT_EQ(info->reductionBits, 8);
                EXPECT_EQ(info->compression, 0);
                EXPECT_EQ(info->colorReduction, 6);
                EXPECT_EQ(info->ditherMode, 0);
            }
        }
    }

    TEST(GifInfoReader, WhiteBackgroundIs16777215)
    {
        testsupport::TempFolder folder;
        const std::vector<fixtures::FixtureRgb> table = { { 0, 0, 0 }, { 255, 255, 255 } };
        const std::vector<std::uint8_t> raster = { 0, 1, 1, 0 };
        fixtures::GifFixtureWriter writer(folder / "white.gif");
        // The trailing 1 passed to begin is expected to pick table entry 1, the white one, as the
        // background.
        ASSERT_EQ(writer.begin(2, 2, table, 1), "");
        fixtures::GifFixtureImage frame;
        frame.width = 2;
        frame.height = 2;
        frame.raster = raster;
        ASSERT_EQ(writer.addFrame(frame), "");
        ASSERT_EQ(writer.close(), "");

        auto info = readGifInfo(folder / "white.gif");
        ASSERT_TRUE(info) << info.error().detail;
        // The colour packs red, green and blue as 255 * 65536 + 255 * 256 + 255 = 16777215, so
        // white fills all 24 bits.
        EXPECT_EQ(info.value().backgroundColor, 16777215U);
    }

    TEST(GifInfoReader, UnreadableFilesAreErrors)
    {
        testsupport::TempFolder folder;
        std::vector<std::uint8_t> bytes = fixtures::encodeGif(withGlobal(4));
        // Dropping the last 5 bytes leaves a file that must fail with its name in the error; a
        // path that does not exist must fail the same way.
        bytes.resize(bytes.size() - 5);
        fixtures::writeFixtureBytes(folder / "cut.gif", bytes);
        auto cut = readGifInfo(folder / "cut.gif");
        ASSERT_FALSE(cut);
        EXPECT_NE(cut.error().detail.find("cut.gif: "), std::string::npos) << cut.error().detail;
        auto missing = readGifInfo(folder / "missing.gif");
        ASSERT_FALSE(missing);
        EXPECT_NE(missing.error().detail.find("missing.gif: "), std::string::npos)
            << missing.error().detail;
    }

} // namespace
} // namespace brindlecast::imaging
