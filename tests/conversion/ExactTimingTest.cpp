// Exact timing of animated GIFs: the movie's frame rate rises until every GIF delay is a whole
// number of frames, while photos and still GIFs stay on screen as long as at the project's rate.
#include "FileBytes.h"
#include "HexBytes.h"
#include "PackingModeTest.h"
#include "PngFixture.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifTiming.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;

TEST(ExactTiming, RateIsTheSmallestAtWhichEveryDelayIsWhole)
{
    const struct {
        std::set<int> delays; // hundredths of a second
        int projectRate;
        int rate;
    } cases[] = {
        { { 10 }, 10, 10 }, // 0.1 s is one frame at 10
        { { 10 }, 1, 10 }, { { 10 }, 12, 20 },
        { { 0, 1 }, 12, 20 }, // 0 and 1 hundredths count as 10
        { { 2 }, 12, 50 }, { { 7, 10 }, 12, 100 }, // no rate below 100 fits 7
        { { 4, 6 }, 12, 50 }, { { 33 }, 12, 100 },
        { { 25 }, 12, 12 }, // already whole at the project's rate
        { { 50 }, 1, 2 }, { { 5, 20 }, 25, 40 },
        { {}, 12, 12 }, // no animated GIF: the project's rate
        { { 3 }, 100, 100 }, { { 3 }, 150, 150 }, // a hand-edited rate above the range is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.delays) + " from " + std::to_string(c.projectRate));
        const int rate = ExactFrameRate(c.delays, c.projectRate);
        EXPECT_EQ(rate, c.rate);
        for (const int delay : c.delays) // every delay is then whole
            if (rate <= 100)
                EXPECT_EQ(
                    MovieFramesForGifDelay(delay, rate) * 100, (delay <= 1 ? 10 : delay) * rate);
    }
}

// Animated PNG delays are fractions of a second: a third lasts whole frames at 3, 6, 9, 12...
TEST(ExactTiming, FractionalDelaysAreTakenAsTheyAre)
{
    using imaging::FrameDelay;
    const struct {
        std::set<FrameDelay> delays;
        int projectRate;
        int rate;
    } cases[] = {
        { { { 1, 3 } }, 1, 3 },
        { { { 1, 3 } }, 12, 12 },
        { { { 1, 3 } }, 13, 15 },
        { { { 1, 3 }, { 1, 2 } }, 1, 6 },
        { { { 2, 7 } }, 1, 7 },
        { { { 333, 1000 } }, 1, 100 }, // rounded milliseconds are no third
        { { { 1, 1000 } }, 1, 10 }, // up to 10 ms is shown as 100
        { { { 1, 65535 } }, 1, 10 },
        { { { 65535, 65534 } }, 1, 100 },
    };
    for (const auto& c : cases) {
        const int rate = ExactFrameRateFor(c.delays, c.projectRate);
        EXPECT_EQ(rate, c.rate) << c.delays.begin()->numerator << "/"
                                << c.delays.begin()->denominator << " from " << c.projectRate;
    }
}

TEST(ExactTiming, PicturesStayAsLongAsAtTheProjectsRate)
{
    const struct {
        int frames;
        int projectRate;
        int movieRate;
        int want;
    } cases[] = {
        { 6, 12, 50, 25 }, // half a second
        { 6, 12, 100, 50 },
        { 1, 12, 100, 8 }, // 8.33
        { 1, 12, 20, 2 }, // 1.67
        { 1, 12, 18, 2 }, // 1.5 rounds up
        { 1, 100, 10, 1 }, // 0.1: at least one
        { 3, 12, 12, 3 }, // the same rate changes nothing
        { 1000, 1, 100, 100000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramesAtRate(c.frames, c.projectRate, c.movieRate), c.want)
            << c.frames << " at " << c.projectRate << " to " << c.movieRate;
}

namespace
{

// Whole-screen frames of the given delays.
GifFixture Animation(std::vector<int> delays)
{
    GifFixture gif = GifFixture::animation(12, 8, static_cast<int>(delays.size()), 4);
    for (std::size_t k = 0; k < delays.size(); ++k) {
        gif.frames[k].delay = delays[k];
        gif.frames[k].graphicControl = true;
    }
    return gif;
}

} // namespace

// A still JPEG with image delay 6 at 12 frames a second stays half a second at the rate the
// spinner's 2 hundredths need; the report names the rate.
TEST_F(PackingModeTest, OneMovieTakesTheRateOfItsGifsDelays)
{
    project.outputName = folder.file("movie.swf");
    project.imageDelay = 6;
    project.browserAnimation = true;
    project.exactTiming = true;
    project.link = "";
    project.images = { folder.writeGif("spin.gif", Animation({ 2, 2, 4 })),
        folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 20, 30 })),
        folder.writeGif("still.gif", GifFixture::animation(12, 8, 1, 4)) };
    const RunReport report = ConvertAllInOne(project, host);

    EXPECT_EQ(report.Lines(),
        (std::vector<std::string> { "D - " + project.outputName + " has been created successfully.",
            "D - " + project.outputName
                + " plays at 50 frames per second, so that every GIF frame keeps its delay." }));
    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(movie.header.frameRate, 50 << 8);
    // The spinner's 8 hundredths in 4 frames; photo and still GIF half a second each.
    EXPECT_EQ(movie.header.frameCount, 1 + 1 + 2 + 25 + 25);
}

// Each GIF's movies take the rate its own delays need; photos keep the mode's 12.
TEST_F(PackingModeTest, EachImageMovieTakesTheRateOfItsGif)
{
    project.actionType = 1;
    project.browserAnimation = true;
    project.exactTiming = true;
    project.images = { folder.writeGif("spin.gif", Animation({ 2, 2 })),
        folder.writeGif("walk.gif", Animation({ 10, 20 })),
        folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 20, 30 })) };
    const RunReport report = ConvertEachImage(project, host);

    const struct {
        const char* movie;
        int rate;
    } movies[] = { { "spin_F1.swf", 50 }, { "spin_F2.swf", 50 }, { "walk_F1.swf", 20 },
        { "walk_F2.swf", 20 }, { "photo.swf", 12 } };
    std::vector<std::string> lines;
    for (const auto& m : movies) {
        EXPECT_EQ(readMovie(folder.file(m.movie)).header.frameRate, m.rate << 8) << m.movie;
        lines.push_back("D T - " + folder.file(m.movie) + " has been created successfully.");
        if (m.rate != 12)
            lines.push_back("D T - " + folder.file(m.movie) + " plays at " + std::to_string(m.rate)
                + " frames per second, so that every GIF frame keeps its delay.");
    }
    EXPECT_EQ(report.Lines(), lines);
}

// The option changes no byte where it has nothing to do: without browser animation, in the
// library, and where the project's rate already times every delay.
TEST_F(PackingModeTest, ExactTimingLeavesOtherMoviesAsTheyWere)
{
    const std::string spin = folder.writeGif("spin.gif", Animation({ 2, 7, 0 }));
    const std::string even = folder.writeGif("even.gif", Animation({ 25, 50 }));
    const std::string photo
        = folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 20, 30 }));
    const struct {
        const char* name;
        int actionType;
        bool browserAnimation;
        std::vector<std::string> images;
    } cases[] = {
        { "frames as stored", 0, false, { spin, photo } },
        { "frames as stored, each", 1, false, { spin, photo } },
        { "library", 2, true, { spin, photo } },
        { "delays whole at 12", 0, true, { even, photo } },
        { "delays whole at 12, each", 1, true, { even } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.actionType = c.actionType;
        project.browserAnimation = c.browserAnimation;
        project.images = c.images;
        project.imageDelay = 3;
        std::vector<std::uint8_t> movies[2];
        for (const bool exact : { false, true }) {
            project.exactTiming = exact;
            project.outputName = folder.file(exact ? "exact.swf" : "plain.swf");
            const RunReport report = ConvertProject(project, host);
            for (const std::string& line : report.Lines())
                EXPECT_EQ(line.find("frames per second"), std::string::npos) << line;
            const std::string written = c.actionType != 1 ? project.outputName
                : c.images.front() == even                ? folder.file("even_F2.swf")
                                                          : folder.file("spin_F3.swf");
            movies[exact] = testsupport::readFileBytes(written);
        }
        EXPECT_FALSE(movies[0].empty());
        EXPECT_TRUE(testsupport::sameBytes(movies[0], movies[1]));
    }
}

// An animated PNG of third-of-a-second frames plays at 3 frames a second from a lowest rate of
// 1, each frame one movie frame (at 100 they fell between frame times).
TEST_F(PackingModeTest, ThirdsOfASecondPlayAtThree)
{
    fixtures::ApngPicture thirds { 2, 2, 0, true, {} };
    for (const std::uint8_t shade : { 40, 120, 200 })
        thirds.frames.push_back({ 0, 0, 2, 2, std::vector<std::uint8_t>(16, shade), 1, 3, 0, 0 });
    project.outputName = folder.file("thirds.swf");
    project.frameRate = 1;
    project.exactTiming = true;
    project.link = "";
    project.images = { folder.file("thirds.png") };
    testsupport::writeFile(project.images.front(), fixtures::EncodeApng(thirds));
    const RunReport report = ConvertAllInOne(project, host);
    ASSERT_EQ(report.Lines().size(), 2U) << report.Lines().front();
    const auto movie = readMovie(project.outputName);
    EXPECT_EQ(movie.header.frameRate, 3 << 8);
    EXPECT_EQ(movie.header.frameCount, 3);
}
