/*
 * Tests the all-in-one conversion, which packs every image of a project into one SWF movie. Each
 * test runs it on generated JPEG and GIF fixtures and reads the written movie back with the
 * project's SWF reader. The tests check the report lines, the tag order, the header, the
 * characters' contents and the host's progress calls. They also cover the failure paths:
 * unreadable images, cancelling, unwritable output, and the frame-count and size limits.
 */
#include "FixturePattern.h"
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "imaging/JpegImage.h"
#include "project/Project.h"
#include "swfread/SwfTagDecoders.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;
using fixtures::JpegFixture;

namespace
{

// Fixture that writes its movie into the test folder; each test fills in project and host and then
// calls run.
class AllInOne : public PackingModeTest
{
protected:
    AllInOne() { project.outputName = folder.file("movie.swf"); }

    std::vector<std::string> run()
    {
        // The report lines are kept in report as well as returned.
        report = ConvertAllInOne(project, host).Lines();
        return report;
    }

    std::string jpeg(const std::string& name, int width, int height, bool progressive = false)
    {
        JpegFixture fixture { width, height };
        fixture.encoding.progressive = progressive;
        // Seeding the pattern with the width makes pictures of different widths differ; the byte
        // check in the first test rebuilds the 40-wide picture with seed 40.
        fixture.seed = width;
        return folder.writeJpeg(name, fixtures::makeJpeg(fixture));
    }

    std::string smallGif(const std::string& name, int frames = 1)
    {
        // An animation 8 by 4 pixels in size with the given number of frames.
        return folder.writeGif(name, GifFixture::animation(8, 4, frames, 4));
    }

    // Lines of the most recent run.
    std::vector<std::string> report;
};

} // namespace

TEST_F(AllInOne, TwoJpegsWithALinkGiveTheDocumentedTagOrder)
{
    const std::string first = jpeg("a.jpg", 100, 50);
    const std::string second = jpeg("b.jpg", 40, 80);
    project.images = { first, second };
    project.imageDelay = 2;
    project.frameRate = 15;
    project.backgroundColor = 0x00336699; // red 0x99, green 0x66, blue 0x33
    project.link = "http://example.org/x";
    project.linkTarget = "_top";

    // A single line means the run reported no warning and no error.
    EXPECT_EQ(run(),
        std::vector<std::string> {
            "D - " + project.outputName + " has been created successfully." });

    const auto movie = readMovie(project.outputName);
    // For each picture, its bitmap and a shape covering it are defined and the shape is placed at
    // depth 1. The link adds shapes 3 to 6 and button 7 at depth 2, after the first picture only.
    // The second picture's shape replaces depth 1 with a remove followed by a place. shows(2)
    // stands for the frames each picture is shown, which add up to the header's count of 4.
    EXPECT_EQ(tagSummary(movie),
        (std::vector<std::string>({ "background", "jpeg 1", "shape 2", "place 2 at 1", "shape 3",
             "shape 4", "shape 5", "shape 6", "button 7", "place 7 at 2" })
            + shows(2)
            + std::vector<std::string> { "jpeg 8", "shape 9", "remove 2 at 1", "place 9 at 1" }
            + shows(2) + std::vector<std::string> { "end" }));
    EXPECT_EQ(movie.header.signature, "CWS");
    // Sizes are in twips, 20 to a pixel: 100 pixels wide comes from the first JPEG and 80 high
    // from the second.
    EXPECT_EQ(movie.header.frameSize.xmax, 2000); // the largest width and height
    EXPECT_EQ(movie.header.frameSize.ymax, 1600);
    EXPECT_EQ(movie.header.frameCount, 4);
    // The frame rate is stored as 8.8 fixed point, so 15 becomes 15 << 8.
    EXPECT_EQ(movie.header.frameRate, 15 << 8);
    EXPECT_EQ(movie.backgroundColor, (swfread::SwfColor { 0x99, 0x66, 0x33 }));

    // Baseline JPEGs go in byte for byte; each shape covers its own picture from the origin.
    const auto* jpegBitmap = movie.character<swfread::SwfJpegBitmap>(8);
    ASSERT_NE(jpegBitmap, nullptr);
    // Rebuilt with the same size and seed 40 that jpeg() used for b.jpg, so the bytes must match
    // exactly.
    EXPECT_EQ(jpegBitmap->jpeg, fixtures::makeJpeg(JpegFixture { 40, 80, {}, {}, 40 }));
    const auto* shape = movie.character<swfread::SwfShape>(9);
    ASSERT_NE(shape, nullptr);
    // The bits field is copied from the shape itself so that only the coordinates are compared: 40
    // by 80 pixels are 800 by 1600 twips.
    EXPECT_EQ(shape->bounds, (swfread::SwfRect { shape->bounds.bits, 0, 800, 0, 1600 }));
    ASSERT_EQ(shape->fillStyles.size(), 2u);
    // Fill style 0 holds ID 65535. The second fill carries the picture with a scale of 20 in 16.16
    // fixed point, so each pixel spans 20 twips.
    EXPECT_EQ(shape->fillStyles[0].bitmapId, 65535);
    EXPECT_EQ(shape->fillStyles[1].bitmapId, 8);
    EXPECT_EQ(shape->fillStyles[1].matrix.scaleX, 20 << 16);

    // The invisible button covers the whole movie and opens the link on release.
    const auto* button = movie.character<swfread::SwfButton>(7);
    ASSERT_NE(button, nullptr);
    // Four records: the up state shows shape 3, and the hit-test record uses shape 6 with alpha
    // multiplied by 0, so nothing of it is drawn.
    ASSERT_EQ(button->records.size(), 4u);
    EXPECT_TRUE(button->records[0].up);
    EXPECT_EQ(button->records[0].characterId, 3);
    EXPECT_TRUE(button->records[3].hitTest);
    EXPECT_EQ(button->records[3].characterId, 6);
    EXPECT_EQ(button->records[3].colorTransform.alphaMult, 0);
    ASSERT_EQ(button->conditions.size(), 1u);
    // One condition with flags 0x0008 and a single GetURL action carrying the project's link and
    // target.
    EXPECT_EQ(button->conditions[0].flags, 0x0008);
    ASSERT_EQ(button->conditions[0].actions.size(), 1u);
    EXPECT_EQ(button->conditions[0].actions[0].getUrl,
        (swfread::SwfGetUrl { "http://example.org/x", "_top" }));
    const auto* hitArea = movie.character<swfread::SwfShape>(6);
    ASSERT_NE(hitArea, nullptr);
    // The hit area reaches 10 twips beyond the 2000 by 1600 movie on every side.
    EXPECT_EQ(hitArea->bounds, (swfread::SwfRect { hitArea->bounds.bits, -10, 2010, -10, 1610 }));

    // The host first gets the image count, then one step per image counting from 0, then a bar
    // call with 2, then idle and end.
    EXPECT_EQ(host.calls,
        (std::vector<std::string> { "status Automation on progress.", "start 2", "step 0", "step 1",
            "bar 2", "status Idle.", "end" }));
}

TEST_F(AllInOne, GifFramesBecomePaddedBitmapsWithTheirPalettes)
{
    GifFixture gif;
    gif.width = 10;
    gif.height = 6;
    gif.globalColors = 4;
    // Frame 1 fills the 10 by 6 screen using the 4 global colours. Frame 2 is a 5 by 3 patch at
    // 2,1 with its own 8-colour table, in which index 3 is transparent.
    gif.frames.push_back(GifFixtureFrame { .width = 10, .height = 6 });
    gif.frames.push_back(GifFixtureFrame { .left = 2,
        .top = 1,
        .width = 5,
        .height = 3,
        .localColors = 8,
        .graphicControl = true,
        .transparentIndex = 3 });
    project.images = { folder.writeGif("anim.gif", gif) };
    project.imageDelay = 12;
    project.link = "";

    EXPECT_EQ(run().size(), 1u);
    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(tagSummary(movie),
        (std::vector<std::string>({ "background", "lossless 1", "shape 2", "place 2 at 1" })
            + shows(12)
            + std::vector<std::string> { "lossless 3", "shape 4", "remove 2 at 1", "place 4 at 1" }
            + shows(12) + std::vector<std::string> { "end" }));
    // Two pictures of 12 frames each, from imageDelay 12.
    EXPECT_EQ(movie.header.frameCount, 24);
    // 10 by 6 pixels, in twips.
    EXPECT_EQ(movie.header.frameSize.xmax, 200);
    EXPECT_EQ(movie.header.frameSize.ymax, 120);

    // paddedWidth and paddedHeight are the bitmap's stored size, seed selects the palette pattern,
    // and transparent is -1 when no index is transparent.
    struct Expected {
        uint16_t id;
        int frame, width, height, paddedWidth, paddedHeight, tableEntries, seed;
        int transparent;
    };
    for (const Expected e :
        { Expected { 1, 0, 10, 6, 12, 8, 4, 0, -1 }, Expected { 3, 1, 5, 3, 8, 4, 8, 2, 3 } }) {
        const auto* bitmap = movie.character<swfread::SwfLosslessBitmap>(e.id);
        ASSERT_NE(bitmap, nullptr);
        // Format 3 is expected with a 256-entry table, whatever size the GIF's own table has.
        EXPECT_EQ(bitmap->format, 3);
        EXPECT_EQ(bitmap->width, e.paddedWidth);
        EXPECT_EQ(bitmap->height, e.paddedHeight);
        EXPECT_EQ(bitmap->colorTableSize, 256u);
        const auto raster = fixtures::gifFixtureRaster(gif, e.frame);
        for (int y = 0; y < e.paddedHeight; ++y) {
            for (int x = 0; x < e.paddedWidth; ++x) {
                // Padding pixels past the frame's width or height must hold index 0.
                const int want = x < e.width && y < e.height
                    ? raster[static_cast<std::size_t>(y * e.width + x)]
                    : 0;
                ASSERT_EQ(bitmap->pixels[static_cast<std::size_t>(y * e.paddedWidth + x)], want)
                    << "bitmap " << e.id << " at " << x << "," << y;
            }
        }
        for (int i = 0; i < 256; ++i) {
            std::array<uint8_t, 4> want {};
            // Entries past the GIF's table, and the transparent entry, must be all zero, alpha
            // included; every other entry is opaque.
            if (i < e.tableEntries && i != e.transparent) {
                const auto color = fixtures::patternColor(i, e.seed);
                want = { color.red, color.green, color.blue, 255 };
            }
            const auto* entry = &bitmap->colorTable[static_cast<std::size_t>(i) * 4];
            ASSERT_EQ((std::array<uint8_t, 4> { entry[0], entry[1], entry[2], entry[3] }), want)
                << "bitmap " << e.id << " entry " << i;
        }
        // Each bitmap's shape has the ID right after the bitmap's.
        const auto* shape = movie.character<swfread::SwfShape>(static_cast<uint16_t>(e.id + 1));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->bounds.xmax, 20 * e.width); // unpadded, from the origin
        EXPECT_EQ(shape->bounds.ymax, 20 * e.height);
        EXPECT_EQ(shape->fillStyles.at(0).bitmapId, e.id);
    }
}

TEST_F(AllInOne, ProgressiveJpegIsEmbeddedAsALosslessSingleScanCopy)
{
    // 24 by 16 pixels, encoded at quality 90 as progressive.
    const auto progressive = fixtures::makeJpeg(JpegFixture { 24, 16, {}, { 90, true }, 3 });
    project.images = { folder.writeJpeg("p.jpg", progressive) };
    EXPECT_EQ(run().size(), 1u);

    const auto movie = readMovie(project.outputName);
    const auto* bitmap = movie.character<swfread::SwfJpegBitmap>(1);
    ASSERT_NE(bitmap, nullptr);
    // The embedded copy must be baseline, yet decode to exactly the same pixels as the progressive
    // source.
    auto embedded = imaging::JpegImage::loadBytes(bitmap->jpeg);
    auto original = imaging::JpegImage::loadBytes(progressive);
    ASSERT_TRUE(embedded.ok() && original.ok());
    EXPECT_FALSE(embedded.value().header().progressive);
    const auto embeddedPixels = embedded.value().decode();
    const auto originalPixels = original.value().decode();
    ASSERT_TRUE(embeddedPixels.ok() && originalPixels.ok());
    EXPECT_TRUE(embeddedPixels.value().image.pixels == originalPixels.value().image.pixels);
    // Nothing is left beside the program or in the current folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "temp.~jpg"));
    // A relative path, so this checks the process's current folder.
    EXPECT_FALSE(std::filesystem::exists("temp.~jpg"));
}

TEST_F(AllInOne, ImagesThatCannotBeReadAreReportedAndLeftOut)
{
    // Three 8 by 4 frames, before the cut.
    GifFixture truncated = GifFixture::animation(8, 4, 3, 4);
    auto bytes = fixtures::encodeGif(truncated);
    bytes.resize(bytes.size() - 12); // the last frame is cut
    fixtures::writeFixtureBytes(folder.path() / "cut.gif", bytes);

    const std::string first = smallGif("first.gif");
    const std::string third = jpeg("third.jpg", 8, 8);
    // Read in order: a good GIF, a missing file, the cut GIF, an unsupported extension and a good
    // JPEG.
    project.images = { first, folder.file("missing.gif"), folder.file("cut.gif"),
        folder.file("notes.bmp"), third };
    project.link = "";

    // A missing file and a cut file get the same error 500 line, while the BMP gets only a
    // warning. The movie is still written, but reported as created with errors.
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - ERROR:500 File Not Found." + folder.file("missing.gif"),
            "D - ERROR:500 File Not Found." + folder.file("cut.gif"),
            "D - WARNING: Unsupported image type skipped." + folder.file("notes.bmp"),
            "D - " + project.outputName + " has been created with errors." }));
    // Two failures reach the host, matching the two error-500 lines.
    EXPECT_EQ(host.failures.size(), 2u);
    const auto movie = readMovie(project.outputName);
    // The first and the last image only: nothing of the cut GIF got in.
    std::vector<std::string> defined;
    // rfind at position 0 acts as a starts-with test.
    for (const auto& line : tagSummary(movie))
        if (line.rfind("lossless", 0) == 0 || line.rfind("jpeg", 0) == 0)
            defined.push_back(line);
    ASSERT_EQ(defined.size(), 2u);
    EXPECT_EQ(defined[0].substr(0, 8), "lossless");
    EXPECT_EQ(defined[1].substr(0, 4), "jpeg");
    // Two frames, for the two pictures that got in.
    EXPECT_EQ(movie.header.frameCount, 2);
}

TEST_F(AllInOne, EveryImageFailingStillWritesTheBackgroundMovie)
{
    project.images = { folder.file("gone.jpg") };
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - ERROR:500 File Not Found." + folder.file("gone.jpg"),
            "D - " + project.outputName + " has been created with errors." }));
    // With no picture, only the background and end tags are written.
    EXPECT_EQ(tagSummary(readMovie(project.outputName)),
        (std::vector<std::string> { "background", "end" }));
}

TEST_F(AllInOne, CancelBeforeTheSecondImageWritesNoMovie)
{
    project.images = { smallGif("a.gif"), smallGif("b.gif"), smallGif("c.gif") };
    host.cancelAtStep = 0; // confirmed while the first image is converted
    // Cancelling replaces every other report line, and no movie file is created.
    EXPECT_EQ(run(), (std::vector<std::string> { "D - ERROR:300 Automation Cancelled By User." }));
    EXPECT_FALSE(std::filesystem::exists(project.outputName));
    // After step 0 the run goes straight to idle and end, with no further steps.
    EXPECT_EQ(host.calls,
        (std::vector<std::string> {
            "status Automation on progress.", "start 3", "step 0", "status Idle.", "end" }));
}

TEST_F(AllInOne, MovieThatCannotBeWrittenGivesError400)
{
    // A directory bearing the movie's name makes the write fail even though its parent exists.
    std::filesystem::create_directory(folder.path() / "taken.swf");
    const struct {
        const char* name;
        std::string output;
    } cases[] = {
        { "missing folder", folder.file("no/such/folder/m.swf") },
        { "a folder in the way", folder.file("taken.swf") },
    };
    // Both cases write to a bad path; is_regular_file is false both for a path that does not exist
    // and for a directory.
    for (const auto& c : cases) {
        project.images = { smallGif("a.gif") };
        project.outputName = c.output;
        EXPECT_EQ(
            run(), (std::vector<std::string> { "D - ERROR:400 Could Not Write Movie." + c.output }))
            << c.name;
        EXPECT_FALSE(std::filesystem::is_regular_file(c.output)) << c.name;
    }
}

TEST_F(AllInOne, ReadOnlyOutputFolderGivesError400AndKeepsTheEarlierMovie)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not apply to root";
    const auto readOnly = folder.path() / "ro";
    std::filesystem::create_directory(readOnly);
    project.outputName = (readOnly / "m.swf").string();
    // An earlier movie of 3 bytes; its size at the end shows it was left as it was.
    fixtures::writeFixtureBytes(project.outputName, { 'o', 'l', 'd' });
    // Read and execute only: the folder can be entered, but no file in it can be created or
    // replaced.
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    project.images = { smallGif("a.gif") };
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - ERROR:400 Could Not Write Movie." + project.outputName }));
    // Write access is restored before the size check.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::file_size(project.outputName), 3u);
}

TEST_F(AllInOne, BareOutputNameGoesToTheOutputFolderAndIsHandedBack)
{
    project.images = { smallGif("a.gif") };
    // A name with no folder and no extension becomes movie.swf in the test folder, and the host
    // receives that full path through an output call.
    project.outputName = "movie";
    EXPECT_EQ(run(),
        (std::vector<std::string> {
            "D - " + folder.file("movie.swf") + " has been created successfully." }));
    EXPECT_TRUE(std::filesystem::exists(folder.file("movie.swf")));
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "output " + folder.file("movie.swf")),
        host.calls.end());
}

TEST_F(AllInOne, HiddenProgressShowsNothing)
{
    host.hide = true;
    project.images = { smallGif("a.gif"), smallGif("b.gif") };
    EXPECT_EQ(run().size(), 1u);
    // With hide set, the host gets no calls at all, not even status lines.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AllInOne, PicturesWiderThan3276PixelsKeepTheirSize)
{
    // 3300 pixels are 66000 twips: more than a 16-bit size or a single edge record holds.
    project.images = { folder.writeGif("wide.gif", GifFixture::animation(3300, 2, 1, 2)) };
    project.link = "http://example.org/";
    EXPECT_EQ(run().size(), 1u);
    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(movie.header.frameSize.xmax, 66000);
    EXPECT_EQ(movie.header.frameSize.ymax, 40);
    for (const uint16_t id : { 2, 3 }) { // the picture's shape and a link area
        const auto* shape = movie.character<swfread::SwfShape>(id);
        ASSERT_NE(shape, nullptr);
        // Walks the outline: a move sets x absolutely, each straight edge adds its dx, and widest
        // keeps the furthest x reached.
        int32_t x = 0, widest = 0;
        for (const auto& record : shape->records) {
            if (record.kind == swfread::SwfShapeRecord::Kind::StyleChange && record.hasMoveTo)
                x = record.moveX;
            if (record.kind == swfread::SwfShapeRecord::Kind::StraightEdge)
                x += record.dx;
            widest = std::max(widest, x);
        }
        EXPECT_EQ(widest, 66000) << "shape " << id;
        EXPECT_EQ(x, id == 2 ? 0 : 66000) << "shape " << id << " closes its outline";
    }
}

TEST_F(AllInOne, MoreThan65535FramesAreWrittenAsTheMostPlayersCount)
{
    const std::string gif = smallGif("a.gif");
    // 66 images at 1000 frames each would make 66000 frames.
    project.images.assign(66, gif);
    project.imageDelay = 1000;
    project.link = "";
    // The cap gives a warning after the success line, not an error.
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - " + project.outputName + " has been created successfully.",
            "D - WARNING: More than 65535 frames; players stop at 65535." }));
    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(movie.header.frameCount, 65535);
    // The frames after it, which no player shows, are not written either.
    EXPECT_EQ(movie.timeline.frameCount(), 65535u);
}

TEST_F(AllInOne, AMovieWithoutAreaLeavesTheLinkButtonOut)
{
    const struct {
        const char* name;
        int width, height;
        std::string link;
        bool button;
    } cases[] = {
        { "screen 0 wide", 0, 16, "http://a", false },
        { "screen 0 high", 16, 0, "http://a", false },
        { "screen 0 x 0", 0, 0, "http://a", false },
        { "one pixel", 1, 1, "http://a", true },
        { "no link", 0, 16, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen of the case's size whose frames are replaced by one 4 by 4 frame at the origin.
        GifFixture gif = GifFixture::animation(c.width, c.height, 0, 4);
        gif.frames = { GifFixtureFrame::at(0, 0, 4, 4) };
        project.images = { folder.writeGif("a.gif", gif) };
        project.link = c.link;
        std::vector<std::string> lines
            = { "D - " + project.outputName + " has been created successfully." };
        // The warning appears only when a link is set but the screen has no width or no height; a
        // 1 by 1 screen keeps the button.
        if (!c.link.empty() && !c.button)
            lines.push_back("D - WARNING: Movie without area; link button left out.");
        EXPECT_EQ(run(), lines);
        const auto summary = tagSummary(readMovie(project.outputName));
        EXPECT_EQ(std::count(summary.begin(), summary.end(), "button 7"), c.button ? 1 : 0);
        EXPECT_EQ(summary.front(), "background");
        // The picture is still placed at depth 1 in every case.
        EXPECT_EQ(summary[3], "place 2 at 1");
    }
}

TEST_F(AllInOne, UnknownModeRunsNothing)
{
    // Action type 7 matches no mode, so ConvertProject returns an empty report and writes no
    // movie.
    project.actionType = 7;
    project.images = { smallGif("a.gif") };
    EXPECT_TRUE(ConvertProject(project, host).Empty());
    EXPECT_FALSE(std::filesystem::exists(project.outputName));
}
