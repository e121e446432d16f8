// Movies that end on their last frame: the project's "stop at the last frame", and animations
// that a browser plays a finite number of times.
#include "FileBytes.h"
#include "PackingModeTest.h"
#include "PngFixture.h"
#include "conversion/ConversionModes.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;

namespace
{

const std::string kStop = "tag 12"; // DoAction, here always ActionStop alone

int Shows(const std::vector<std::string>& tags)
{
    return static_cast<int>(std::count(tags.begin(), tags.end(), "show"));
}

// The stop comes last in the movie's last frame, just before its ShowFrame.
void ExpectStopInLastFrame(const swfread::SwfMovie& movie)
{
    const auto tags = tagSummary(movie);
    ASSERT_GE(tags.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(tags.end() - 3, tags.end()),
        (std::vector<std::string> { kStop, "show", "end" }));
    EXPECT_EQ(std::count(tags.begin(), tags.end(), kStop), 1);
    EXPECT_EQ(movie.timeline.stopFrame(), movie.timeline.frameCount() - 1);
}

class PlayOnce : public PackingModeTest
{
protected:
    std::string photo()
    {
        return folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 20, 30 }));
    }

    // Two whole-screen frames of a tenth of a second each: one movie frame each at 12.
    std::string animation(const std::string& name, std::optional<int> loopCount)
    {
        GifFixture gif = GifFixture::animation(8, 4, 2, 4);
        for (auto& frame : gif.frames)
            frame.delay = 10;
        gif.loopCount = loopCount;
        return folder.writeGif(name, gif);
    }
};

} // namespace

// The stop changes nothing else: the same frames, in the one movie and in each picture's.
TEST_F(PlayOnce, TheLastFrameStopsTheMovie)
{
    project.imageDelay = 3;
    project.link = "";
    project.images = { photo(), animation("spin.gif", 0) };
    for (const PackingMode mode : { PackingMode::AllInOne, PackingMode::EachImage }) {
        SCOPED_TRACE(PackingModeName(mode));
        project.actionType = ActionTypeOf(mode);
        std::vector<std::string> movies
            = { folder.file("photo.swf"), folder.file("spin_F1.swf"), folder.file("spin_F2.swf") };
        if (mode == PackingMode::AllInOne)
            movies = { project.outputName = folder.file("all.swf") };
        std::vector<std::vector<std::string>> looping;
        project.stopAtEnd = false;
        ConvertProject(project, host);
        for (const std::string& path : movies)
            looping.push_back(tagSummary(readMovie(path)));
        project.stopAtEnd = true;
        ConvertProject(project, host);
        for (std::size_t i = 0; i < movies.size(); ++i) {
            SCOPED_TRACE(movies[i]);
            const auto movie = readMovie(movies[i]);
            ExpectStopInLastFrame(movie);
            auto tags = tagSummary(movie);
            tags.erase(std::find(tags.begin(), tags.end(), kStop));
            EXPECT_EQ(tags, looping[i]);
        }
    }
}

// When the last picture fails after its frames were written and taken back, the frame before
// was written already: the stop gets a frame of its own that shows the same.
TEST_F(PlayOnce, AFailingLastPictureStillEndsOnTheFrameBefore)
{
    project.outputName = folder.file("movie.swf");
    project.imageDelay = 2;
    project.link = "";
    project.stopAtEnd = true;
    const GifFixture gif = GifFixture::animation(8, 4, 3, 4);
    std::vector<std::uint8_t> bytes = fixtures::encodeGif(gif);
    bytes.resize(bytes.size() - 12);
    const std::string cut = folder.file("cut.gif");
    testsupport::writeFile(cut, bytes);
    project.images = { photo(), cut };
    const RunReport report = ConvertAllInOne(project, host);
    ASSERT_EQ(report.Lines().size(), 2U);
    const auto movie = readMovie(project.outputName);
    ExpectStopInLastFrame(movie);
    const auto& timeline = movie.timeline;
    EXPECT_TRUE(timeline.frame(timeline.frameCount() - 1) == timeline.frame(0));
}

// As Chromium reads them: a GIF's loop count N repeats it N times after the first play, none
// plays it once, 0 for ever; an animated PNG's count is its plays. A movie of that one
// animation then rests on its last frame; beside other pictures it plays its count in its turn.
TEST_F(PlayOnce, AnimationsPlayAsOftenAsInABrowser)
{
    fixtures::ApngPicture twice { 4, 4, 2, true, {} };
    for (const std::uint8_t shade : { 40, 200 })
        twice.frames.push_back({ 0, 0, 4, 4, std::vector<std::uint8_t>(64, shade), 1, 10, 0, 0 });
    const std::string apng = folder.file("twice.png");
    testsupport::writeFile(apng, fixtures::EncodeApng(twice));
    const struct {
        const char* name;
        std::vector<std::string> images;
        bool browserAnimation;
        int shows;
        bool stops;
    } cases[] = {
        { "GIF repeated twice", { animation("loop2.gif", 2) }, true, 3 * 2, true },
        { "GIF without a loop count", { animation("once.gif", std::nullopt) }, true, 2, true },
        { "GIF for ever", { animation("ever.gif", 0) }, true, 2, false },
        { "GIF repeated twice, then a photo", { animation("loop2.gif", 2), photo() }, true,
            3 * 2 + 1, false },
        { "GIF frames as stored", { animation("loop2.gif", 2) }, false, 2, false },
        { "PNG played twice", { apng }, false, 2 * 2, true },
    };
    project.outputName = folder.file("movie.swf");
    project.link = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.images = c.images;
        project.browserAnimation = c.browserAnimation;
        const RunReport report = ConvertAllInOne(project, host);
        ASSERT_EQ(report.Lines().size(), 1U) << report.Lines().back();
        const auto movie = readMovie(project.outputName);
        EXPECT_EQ(Shows(tagSummary(movie)), c.shows);
        if (c.stops)
            ExpectStopInLastFrame(movie);
        else
            EXPECT_FALSE(movie.timeline.stopFrame());
    }
}
