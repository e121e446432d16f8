/*
 * Tests ConvertEachImage, which writes one movie beside each JPEG and one per frame of a GIF. A
 * GIF of one frame keeps the plain name, and the frames of longer GIFs get _F1, _F2 and so on. A
 * name already written in the same run gets _2, _3 and so on instead of being overwritten. Each
 * test sets the images of the PackingModeTest project, runs, compares the report lines and reads
 * movies back through readMovie and tagSummary.
 */
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "project/Project.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;
using fixtures::JpegFixture;

namespace
{

// Sets mode 1 for every test and empties the output name, which this mode never reads.
class EachImage : public PackingModeTest
{
protected:
    EachImage()
    {
        project.actionType = 1;
        project.outputName = ""; // not used by this mode
    }

    std::vector<std::string> run() { return ConvertEachImage(project, host).Lines(); }

    std::string created(const std::string& movie)
    {
        // Successful movies are reported with a "D T - " prefix, unlike the "D - " of error and
        // warning lines.
        return "D T - " + movie + " has been created successfully.";
    }
};

} // namespace

TEST_F(EachImage, JpegBecomesOneFrameMovieBesideItsSource)
{
    project.images = { folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 64, 48 })) };
    EXPECT_EQ(run(), (std::vector<std::string> { created(folder.file("photo.swf")) }));

    const auto movie = readMovie(folder.file("photo.swf"));
    EXPECT_EQ(tagSummary(movie),
        (std::vector<std::string> {
            "background", "jpeg 1", "shape 2", "place 2 at 1", "show", "end" }));
    // Sizes are in twips: 64 and 48 pixels times 20 give 1280 and 960.
    EXPECT_EQ(movie.header.frameSize.xmax, 1280);
    EXPECT_EQ(movie.header.frameSize.ymax, 960);
    // The rate is stored in 8.8 fixed point, so 12 frames a second reads as 12 << 8.
    EXPECT_EQ(movie.header.frameRate, 12 << 8);
    EXPECT_EQ(movie.header.frameCount, 1);
    EXPECT_EQ(movie.backgroundColor, (swfread::SwfColor { 255, 255, 255 }));
    // Start and steps only; the status text is left for the end.
    EXPECT_EQ(
        host.calls, (std::vector<std::string> { "start 1", "step 0", "status Idle.", "end" }));
}

TEST_F(EachImage, GifFramesGetMoviesOfTheWholeGifsSizeNumberedFromOne)
{
    // The second frame covers only a 4x2 area at (4, 4) of the 12x10 screen.
    GifFixture anim = GifFixture::animation(12, 10, 2, 4);
    anim.frames[1] = GifFixtureFrame { .left = 4, .top = 4, .width = 4, .height = 2 };
    project.images = { folder.writeGif("logo.gif", GifFixture::animation(6, 6, 1, 4)),
        folder.writeGif("anim.gif", anim) };

    EXPECT_EQ(run(),
        (std::vector<std::string> { created(folder.file("logo.swf")),
            created(folder.file("anim_F1.swf")), created(folder.file("anim_F2.swf")) }));
    for (const char* name : { "anim_F1.swf", "anim_F2.swf" }) {
        const auto movie = readMovie(folder.file(name));
        // Ids restart for every movie written.
        EXPECT_EQ(tagSummary(movie),
            (std::vector<std::string> {
                "background", "lossless 1", "shape 2", "place 2 at 1", "show", "end" }))
            << name;
        // Every frame's movie takes the whole GIF's size, 12 and 10 pixels times 20, whatever the
        // frame's own area.
        EXPECT_EQ(movie.header.frameSize.xmax, 240) << name;
        EXPECT_EQ(movie.header.frameSize.ymax, 200) << name;
    }
    // The offset frame is drawn from the movie's top-left corner in its own size.
    const auto second = readMovie(folder.file("anim_F2.swf"));
    const auto* shape = second.character<swfread::SwfShape>(2);
    ASSERT_NE(shape, nullptr);
    // The 4x2 frame spans 80x40 twips from 0 under an identity matrix, so its (4, 4) offset is not
    // applied.
    EXPECT_EQ(shape->bounds, (swfread::SwfRect { shape->bounds.bits, 0, 80, 0, 40 }));
    EXPECT_EQ(second.timeline.objectAt(0, 1)->matrix, swfread::SwfMatrix {});
}

TEST_F(EachImage, ProblemsAreReportedAndTheOtherImagesConverted)
{
    const std::string jpeg = folder.writeJpeg("a.jpg", fixtures::makeJpeg(JpegFixture { 8, 8 }));
    // A missing file gives error 500 and a BMP gives a warning, and conversion goes on. The second
    // copy of a.jpg becomes a_2.swf because a.swf was already written in this run.
    project.images = { folder.file("gone.gif"), jpeg, folder.file("b.bmp"), jpeg };
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - ERROR:500 File Not Found." + folder.file("gone.gif"),
            created(folder.file("a.swf")),
            "D - WARNING: Unsupported image type skipped." + folder.file("b.bmp"),
            created(folder.file("a_2.swf")) }));
}

TEST_F(EachImage, AMovieNameWrittenEarlierInTheRunIsNeverReplaced)
{
    const std::string jpeg = folder.writeJpeg("irix.jpg", fixtures::makeJpeg(JpegFixture { 8, 6 }));
    std::filesystem::create_directory(folder.file("sub"));
    project.images = { folder.writeGif("irix.gif", GifFixture::animation(4, 4, 1, 2)), jpeg,
        folder.writeGif("c.gif", GifFixture::animation(6, 4, 2, 2)),
        folder.writeGif("c_F1.gif", GifFixture::animation(10, 4, 1, 2)),
        folder.writeGif("irix_2.gif", GifFixture::animation(12, 4, 1, 2)),
        folder.file("sub") + "/../irix.jpg" };
    // Traced: irix.gif gives irix.swf, and irix.jpg then gets irix_2.swf. c.gif gives c_F1 and
    // c_F2, so c_F1.gif gets c_F1_2, and irix_2.gif gets irix_2_2. The path through sub/.. names
    // irix.jpg again and gets irix_3.
    EXPECT_EQ(run(),
        (std::vector<std::string> { created(folder.file("irix.swf")),
            created(folder.file("irix_2.swf")), created(folder.file("c_F1.swf")),
            created(folder.file("c_F2.swf")), created(folder.file("c_F1_2.swf")),
            created(folder.file("irix_2_2.swf")), created(folder.file("irix_3.swf")) }));
    // The widths show which source each movie came from. irix_3.swf has the JPEG's 8 pixels.
    const std::pair<const char*, int> widths[] = { { "irix.swf", 4 }, { "irix_2.swf", 8 },
        { "c_F1.swf", 6 }, { "c_F1_2.swf", 10 }, { "irix_2_2.swf", 12 }, { "irix_3.swf", 8 } };
    for (const auto& [name, width] : widths)
        EXPECT_EQ(readMovie(folder.file(name)).header.frameSize.xmax, 20 * width) << name;
}

// a.swf from the first run is overwritten under the same name on the second, not given a suffix.
TEST_F(EachImage, AMovieOfAnEarlierRunIsReplaced)
{
    const std::string gif = folder.writeGif("a.gif", GifFixture::animation(4, 4, 1, 2));
    project.images = { gif };
    EXPECT_EQ(run(), (std::vector<std::string> { created(folder.file("a.swf")) }));
    EXPECT_EQ(run(), (std::vector<std::string> { created(folder.file("a.swf")) }));
}

TEST_F(EachImage, CancelDuringTheFirstImageKeepsItsMovie)
{
    project.images = { folder.writeGif("a.gif", GifFixture::animation(4, 4, 1, 2)),
        folder.writeGif("b.gif", GifFixture::animation(4, 4, 1, 2)),
        folder.writeGif("c.gif", GifFixture::animation(4, 4, 1, 2)) };
    // Cancel is confirmed at the first step. The first image's movie is still written and
    // reported, error 300 follows, and b and c are never converted.
    host.cancelAtStep = 0;
    EXPECT_EQ(run(),
        (std::vector<std::string> {
            created(folder.file("a.swf")), "D - ERROR:300 Automation Cancelled By User" }));
    EXPECT_TRUE(std::filesystem::exists(folder.file("a.swf")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("b.swf")));
}

TEST_F(EachImage, MovieThatCannotBeWrittenGivesError400)
{
    const std::string gif = folder.writeGif("a.gif", GifFixture::animation(4, 4, 1, 2));
    // A directory at the movie's path makes the write fail. The report then holds error 400 with
    // that path and no success line.
    std::filesystem::create_directory(folder.file("a.swf"));
    project.images = { gif };
    EXPECT_EQ(run(),
        (std::vector<std::string> {
            "D - ERROR:400 Could Not Write Movie." + folder.file("a.swf") }));
}
