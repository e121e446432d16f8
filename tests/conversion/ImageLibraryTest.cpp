/*
 * Tests of ConvertImageLibrary through the PackingModeTest fixture. Each test fills project.images
 * and runs the conversion. It then checks the lines the run reports and the tags of the written
 * movie, as tagSummary renders them. The constructor sets action type 2 and a library path in the
 * temporary folder, and a test may change either before calling run.
 */
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "project/Project.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;

namespace
{

class ImageLibrary : public PackingModeTest
{
protected:
    ImageLibrary()
    {
        project.actionType = 2;
        project.outputName = folder.file("lib.swf");
    }

    // Returns only the reported lines. The host keeps its own record of progress calls, which
    // BareOutputNameGoesToTheOutputFolder checks separately.
    std::vector<std::string> run() { return ConvertImageLibrary(project, host).Lines(); }

    std::string photo()
    {
        return folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 16, 8 }));
    }
};

} // namespace

TEST_F(ImageLibrary, JpegAndGifAreDefinedAndExportedByShapeId)
{
    project.images = { photo(), folder.writeGif("logo.gif", GifFixture::animation(8, 8, 1, 4)) };
    // Each image gives a bitmap and then a shape with the next id (jpeg 1 and shape 2, lossless 3
    // and shape 4). Only the shape ids are exported, under the file names without their
    // extensions.
    EXPECT_EQ(run(),
        (std::vector<std::string> {
            "D T - " + project.outputName + " has been created successfully." }));

    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(tagSummary(movie),
        (std::vector<std::string> { "background", "jpeg 1", "shape 2", "lossless 3", "shape 4",
            "remove 2 at 1", "export 2:photo 4:logo", "show", "end" }));
    // The frame is 2000 by 2000 twips, which is 100 by 100 pixels at 20 twips each. The frame rate
    // is 8.8 fixed point, so 12 << 8 = 3072 stands for 12.
    EXPECT_EQ(movie.header.frameSize.xmax, 2000);
    EXPECT_EQ(movie.header.frameSize.ymax, 2000);
    EXPECT_EQ(movie.header.frameRate, 12 << 8);
    EXPECT_EQ(movie.header.frameCount, 1);
    EXPECT_EQ(movie.backgroundColor, (swfread::SwfColor { 255, 255, 255 }));
}

TEST_F(ImageLibrary, GifFramesAndRepeatedImagesAreExportedUnderTheirNames)
{
    const std::string jpeg = photo();
    // The missing file gives its ERROR:500 line but does not stop the library. The same JPEG
    // listed twice is exported twice under the same name.
    project.images = { folder.writeGif("anim.gif", GifFixture::animation(4, 4, 3, 2)), jpeg, jpeg,
        folder.file("gone.jpg") };
    EXPECT_EQ(run(),
        (std::vector<std::string> { "D - ERROR:500 File Not Found." + folder.file("gone.jpg"),
            "D T - " + project.outputName + " has been created successfully." }));
    const auto summary = tagSummary(readMovie(project.outputName));
    EXPECT_EQ(
        summary.at(summary.size() - 3), "export 2:anim_F1 4:anim_F2 6:anim_F3 8:photo 10:photo");
    // Five shapes give four removes, each later shape removing the one before it, as "remove 2 at
    // 1" shows in the first test. Nothing is placed.
    EXPECT_EQ(std::count_if(summary.begin(), summary.end(),
                  [](const std::string& s) { return s.rfind("remove", 0) == 0; }),
        4);
    EXPECT_EQ(std::count_if(summary.begin(), summary.end(),
                  [](const std::string& s) { return s.rfind("place", 0) == 0; }),
        0);
}

TEST_F(ImageLibrary, BareOutputNameGoesToTheOutputFolder)
{
    project.images = { photo() };
    // A name with no folder and no extension is completed into the test folder with .swf, and the
    // host is told that full path.
    project.outputName = "lib";
    EXPECT_EQ(run(),
        (std::vector<std::string> {
            "D T - " + folder.file("lib.swf") + " has been created successfully." }));
    EXPECT_EQ(host.calls,
        (std::vector<std::string> {
            "start 1", "step 0", "output " + folder.file("lib.swf"), "status Idle.", "end" }));
}

TEST_F(ImageLibrary, CancelWritesNoMovieAndStampsDateAndTime)
{
    project.images = { photo(), photo() };
    // Cancelling at the first step leaves no file at the output path.
    host.cancelAtStep = 0;
    EXPECT_EQ(
        run(), (std::vector<std::string> { "D T - ERROR:300 Automation cancelled by user." }));
    EXPECT_FALSE(std::filesystem::exists(project.outputName));
}
