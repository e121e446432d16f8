#include "FileBytes.h"
#include "MovieTestSupport.h"
#include "RecordingHost.h"
#include "conversion/ConversionModes.h"
#include "project/Project.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;
using fixtures::JpegFixture;

namespace
{

class ThreadedHost : public RecordingHost
{
public:
    explicit ThreadedHost(unsigned count)
        : threads(count)
    {
    }
    unsigned CompressionThreads() override { return threads; }

private:
    unsigned threads;
};

// Pictures whose bitmaps differ in size and palette, a GIF cut short and one whose frame fails
// to decode half-way (their frames compressed already must not reach the movie), and a JPEG
// among the GIFs. With threads, the frames are decoded ahead on them too.
class CompressionThreads : public ::testing::Test
{
protected:
    CompressionThreads()
    {
        GifFixture animation = GifFixture::animation(61, 37, 24, 256);
        animation.frames[5].graphicControl = true;
        animation.frames[5].transparentIndex = 9;
        animation.frames[7].localColors = 16;
        GifFixture optimized = GifFixture::animation(40, 30, 1, 64);
        for (int i = 1; i < 12; ++i)
            optimized.frames.push_back(
                GifFixtureFrame { .left = i, .top = 2 * i, .width = 5 + i, .height = 3 + 2 * i });
        auto cut = fixtures::encodeGif(GifFixture::animation(32, 32, 6, 16));
        cut.resize(cut.size() - 20);
        fixtures::writeFixtureBytes(folder.path() / "cut.gif", cut);
        GifFixture broken = GifFixture::animation(30, 20, 9, 32);
        broken.frames[4].claimedHeight = 20 + 7; // its data ends before its rows do
        broken.height = 30;
        folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 48, 32 }));
        images = { folder.writeGif("anim.gif", animation), folder.file("cut.gif"),
            folder.file("photo.jpg"), folder.writeGif("optimized.gif", optimized),
            folder.writeGif("broken.gif", broken) };
    }

    // Runs `mode` over the images with `threads`, then moves the movies it wrote into a folder
    // of their own; gives the report.
    std::vector<std::string> Convert(
        int mode, unsigned threads, const std::string& into, bool browserAnimation = false)
    {
        ThreadedHost host(threads);
        host.outputFolder = folder.withSlash();
        Project project;
        project.actionType = mode;
        project.browserAnimation = browserAnimation;
        project.images = images;
        project.outputName = folder.file("movie.swf");
        project.imageDelay = 2;
        const auto lines = ConvertProject(project, host).Lines();
        folder.moveMoviesInto(into);
        return lines;
    }

    TempFolder folder;
    std::vector<std::string> images;
};

} // namespace

TEST_F(CompressionThreads, EveryModeWritesTheSameBytesWithOneAndWithFourThreads)
{
    for (const int mode : { 0, 1, 2 })
        for (const bool browser : { false, true }) {
            const std::string label = std::to_string(mode) + (browser ? " browser" : "");
            SCOPED_TRACE("mode " + label);
            const std::string one = "one " + label, four = "four " + label;
            const auto reportOne = Convert(mode, 1, one, browser);
            EXPECT_EQ(Convert(mode, 4, four, browser), reportOne);
            // The two broken GIFs' error lines and a movie at least.
            ASSERT_GE(reportOne.size(), 3u);
            const std::string brokenLine
                = "D - ERROR:500 File Not Found." + folder.file("broken.gif");
            EXPECT_NE(std::find(reportOne.begin(), reportOne.end(), brokenLine), reportOne.end());

            const auto movies = testsupport::entryNames(folder.path() / one);
            EXPECT_EQ(testsupport::entryNames(folder.path() / four), movies);
            EXPECT_GE(movies.size(), mode == 1 && !browser ? 24u + 1u + 12u : 1u);
            for (const auto& name : movies)
                EXPECT_TRUE(testsupport::readFile(folder.path() / one / name)
                    == testsupport::readFile(folder.path() / four / name))
                    << name;
        }
}

TEST_F(CompressionThreads, CancelWithBitmapsStillCompressingWritesNoMovie)
{
    ThreadedHost host(4);
    host.cancelAtStep = 0; // confirmed while the first image, 24 frames, is converted
    Project project;
    project.images = images;
    project.outputName = folder.file("movie.swf");

    const auto lines = ConvertAllInOne(project, host).Lines();
    EXPECT_EQ(lines, std::vector<std::string> { "D - ERROR:300 Automation Cancelled By User." });
    EXPECT_FALSE(std::filesystem::exists(project.outputName));
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "step 1"), 0)
        << "the second image was started";
}

// One movie per picture keeps several movies waiting for their bitmaps: a cancel still lets
// the image in progress finish whole, and no movie of a later image is written.
TEST_F(CompressionThreads, EachImageCancelFinishesTheImageInProgressAndWritesNothingAfter)
{
    const auto everything = Convert(1, 1, "one");
    ThreadedHost host(4);
    host.outputFolder = folder.withSlash();
    host.cancelAtStep = 0; // confirmed while the first image, 24 frames, is converted
    Project project;
    project.actionType = 1;
    project.images = images;
    project.outputName = folder.file("movie.swf");

    const auto lines = ConvertEachImage(project, host).Lines();
    ASSERT_EQ(lines.size(), 24u + 1u);
    EXPECT_EQ(std::vector(lines.begin(), lines.end() - 1),
        std::vector(everything.begin(), everything.begin() + 24));
    EXPECT_EQ(lines.back(), "D - ERROR:300 Automation Cancelled By User");
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "step 1"), 0)
        << "the second image was started";

    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().extension() == ".swf")
            written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    ASSERT_EQ(written.size(), 24u);
    for (const auto& name : written) {
        EXPECT_EQ(name.rfind("anim", 0), 0u) << name;
        EXPECT_TRUE(testsupport::readFile(folder.path() / name)
            == testsupport::readFile(folder.path() / "one" / name))
            << name;
    }
}
