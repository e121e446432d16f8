/*
 * Runs ConvertProject in-process with RecordingHost hosts for each packing mode, in a fixed order.
 * First comes a run that cannot write, because folders sit where the movies go, and must report
 * ERROR:400. Next, a run cancelled at step 1 must report ERROR:300. Last, a normal run's movies
 * must match byte for byte those written by a separate CLI process converting the same project
 * saved to a file. Any state left in the process by the failed or cancelled runs would show up as
 * a difference.
 */
#include "CliProcess.h"
#include "MovieTestSupport.h"
#include "RecordingHost.h"
#include "conversion/ConversionModes.h"
#include "project/ProjectFileWriter.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace brindlecast;
using brindlecast::fixtures::GifFixture;
using brindlecast::fixtures::JpegFixture;

namespace
{

// A long-lived program converts, fails and cancels in one process; its next movie must be the
// one a fresh process writes.
class SessionRuns : public ::testing::Test
{
protected:
    SessionRuns()
    {
        // A two-frame animation, a JPEG and a one-frame GIF, plus a delay and a link, so the
        // written movies carry each of these settings.
        project.images = { folder.writeGif("anim.gif", GifFixture::animation(24, 16, 2, 16)),
            folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 40, 30 })),
            folder.writeGif("logo.gif", GifFixture::animation(10, 10, 1, 4)) };
        project.outputName = folder.file("movie.swf");
        project.imageDelay = 2;
        project.link = "http://example.org/";
    }

    // The movies a run of the project writes, by mode.
    std::vector<std::string> Movies(PackingMode mode) const
    {
        // In EachImage mode every image gets its own movie, anim.gif giving anim_F1 and anim_F2;
        // every other mode writes the single movie at outputName.
        if (mode != PackingMode::EachImage)
            return { project.outputName };
        return { folder.file("anim_F1.swf"), folder.file("anim_F2.swf"), folder.file("photo.swf"),
            folder.file("logo.swf") };
    }

    std::vector<std::string> Run(RecordingHost& host)
    {
        return ConvertProject(project, host).Lines();
    }

    TempFolder folder;
    Project project;
};

bool HasLineWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace

TEST_F(SessionRuns, MovieAfterAFailedAndACancelledRunIsTheOneAFreshProcessWrites)
{
    for (const PackingMode mode : kPackingModes) {
        SCOPED_TRACE("mode " + std::to_string(ActionTypeOf(mode)));
        project.actionType = ActionTypeOf(mode);
        const auto movies = Movies(mode);

        // Folders in the movies' places: nothing can be written.
        for (const auto& movie : movies) {
            // The path is removed first because the previous mode's normal run may have left a
            // movie file there; create_directory would not replace it.
            std::filesystem::remove(movie);
            std::filesystem::create_directory(movie);
        }
        RecordingHost failing;
        EXPECT_TRUE(HasLineWith(Run(failing), "ERROR:400")) << "the movie was written";
        // The folders are removed so that the cancelled and normal runs can write again.
        for (const auto& movie : movies)
            std::filesystem::remove(movie);

        RecordingHost cancelling;
        cancelling.cancelAtStep = 1; // two pictures built, the third never started
        EXPECT_TRUE(HasLineWith(Run(cancelling), "ERROR:300"));

        RecordingHost normal;
        const auto lines = Run(normal);
        EXPECT_FALSE(HasLineWith(lines, "ERROR:")) << lines.front();
        std::vector<std::string> inSession;
        for (const auto& movie : movies)
            inSession.push_back(readFile(movie));

        // saved receives the project as it was written; only the file on disk matters here.
        Project saved;
        ASSERT_TRUE(SaveProjectFile(folder.file("p.imx"), project, saved).ok());
        // The fresh process writes to the same absolute outputName, overwriting the in-session
        // movies that were already read into inSession.
        const CliRun fresh = runCli({ "convert", "p.imx" }, folder.path());
        ASSERT_EQ(fresh.exitCode, 0) << fresh.err << fresh.out;
        for (std::size_t i = 0; i < movies.size(); ++i)
            EXPECT_TRUE(readFile(movies[i]) == inSession[i]) << movies[i];
    }
}
