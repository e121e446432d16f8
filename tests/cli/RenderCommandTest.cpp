/*
 * Tests the render command end to end: the fixture builds a three-frame, 12 by 6 movie from a
 * generated GIF with the make command, and each test then runs render as a separate process in the
 * temporary folder. The first test compares every written PNG pixel for pixel with MovieRenderer's
 * in-process drawing of the same frame and scale. The second walks through argument and file
 * errors, which must exit 2 for usage errors and 1 for file errors, print the reason and create no
 * output folder. The third covers frames past the end of a movie made with --once.
 */
#include "CliProcess.h"
#include "GifFixture.h"
#include "MovieTestSupport.h"
#include "player/MovieRenderer.h"

#include <QImage>
#include <gtest/gtest.h>

using brindlecast::fixtures::GifFixture;

namespace
{

class RenderCommand : public ::testing::Test
{
protected:
    RenderCommand()
    {
        // The later tests depend on this animation being 12 by 6 pixels with three frames, through
        // the size checks and the "has 3 frames" message.
        folder.writeGif("walk.gif", GifFixture::animation(12, 6, 3, 16));
        EXPECT_EQ(
            runCli({ "make", "--output", "movie.swf", "walk.gif" }, folder.path()).exitCode, 0);
    }

    // Sorted so the comparison with the expected lists does not depend on directory iteration
    // order; directory_iterator throws if the folder does not exist.
    std::vector<std::string> pngFiles(const std::string& sub = "out") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / sub))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
};

} // namespace

TEST_F(RenderCommand, WritesTheFramesAskedForAsTheRendererDrawsThem)
{
    // The options are appended after the fixed arguments, and the expected file names are in
    // sorted order, so "3,1" still lists frame-1 before frame-3.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> files;
        int scale;
    } cases[] = {
        { {}, { "frame-1.png", "frame-2.png", "frame-3.png" }, 1 },
        { { "--frames", "3,1" }, { "frame-1.png", "frame-3.png" }, 1 },
        { { "--frames=2-3", "--scale", "2" }, { "frame-2.png", "frame-3.png" }, 2 },
    };
    // The reference images come from the same movie file, read and rendered inside the test
    // process.
    auto movie = brindlecast::swfread::readSwfFile(folder.file("movie.swf"));
    ASSERT_TRUE(movie.ok());
    brindlecast::player::MovieRenderer renderer(std::move(movie).value());
    for (const auto& c : cases) {
        // Cleared before each case so files left by an earlier case cannot satisfy pngFiles().
        std::filesystem::remove_all(folder / "out");
        // Each written file must be reported on stdout as the --out argument followed by its name,
        // so the trailing slash here becomes part of the expected "out/frame-N.png" lines.
        std::vector<std::string> arguments { "render", "movie.swf", "--out", "out/" };
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = runCli(arguments, folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(pngFiles(), c.files);
        for (const std::string& file : c.files) {
            EXPECT_NE(run.out.find("out/" + file + "\n"), std::string::npos) << run.out;
            // The character after "frame-" is the 1-based frame number, and the renderer takes a
            // 0-based index: "frame-3.png"[6] is '3', which gives index 2. This only reads
            // single-digit frame numbers.
            const int frame = file[6] - '1';
            const QImage written(QString::fromStdString(folder.file("out/" + file)));
            // Both sides are converted to RGB32 so that only pixels are compared, not the format
            // the PNG was loaded in.
            EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
                renderer.render(size_t(frame), c.scale).image.convertToFormat(QImage::Format_RGB32))
                << file;
            // Scale 2 on the 12 by 6 stage must give 24 by 12.
            EXPECT_EQ(written.size(), QSize(12, 6) * c.scale);
        }
    }
}

TEST_F(RenderCommand, RefusesWhatItCannotDoWithTheReason)
{
    // A file that exists but is not a movie, so a read failure is checked apart from a missing
    // file.
    brindlecast::testsupport::writeFile(folder / "notes.swf", "not a movie");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        { { "movie.swf" }, 2, "render: --out DIR is required" },
        { { "--out", "out" }, 2, "render: expects one movie" },
        { { "movie.swf", "--out", "out", "--frames", "0" }, 2, "--frames takes frame numbers" },
        { { "movie.swf", "--out", "out", "--frames", "3-1" }, 2, "--frames takes frame numbers" },
        { { "movie.swf", "--out", "out", "--frames", "1,,2" }, 2, "--frames takes frame numbers" },
        { { "movie.swf", "--out", "out", "--frames", "4" }, 2,
            "render: --frames names frame 4, but movie.swf has 3 frames" },
        { { "movie.swf", "--out", "out", "--scale", "0" }, 2, "--scale takes a number" },
        { { "movie.swf", "--out", "out", "--fast" }, 2, "render: unknown option --fast" },
        { { "missing.swf", "--out", "out" }, 1, "missing.swf: cannot open the file" },
        { { "notes.swf", "--out", "out" }, 1, "notes.swf: " },
        { { "movie.swf", "--out", "walk.gif" }, 1, "walk.gif: cannot create the folder" },
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments { "render" };
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = runCli(arguments, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // No case may leave the output folder, including the ones that fail only after the
        // arguments were accepted.
        EXPECT_FALSE(std::filesystem::exists(folder / "out"));
    }
}

// A movie made with --once rests on its last frame: frames past its end show that frame, as a
// player shows it, up to the frames a player counts.
TEST_F(RenderCommand, FramesPastTheEndOfAMovieThatStopsShowItsLastFrame)
{
    ASSERT_EQ(
        runCli({ "make", "--once", "--output", "once.swf", "walk.gif" }, folder.path()).exitCode,
        0);
    const CliRun run
        = runCli({ "render", "once.swf", "--out", "out", "--frames", "3,5,9" }, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        pngFiles(), (std::vector<std::string> { "frame-3.png", "frame-5.png", "frame-9.png" }));
    // Frame 3 is the last frame, so frames 5 and 9 must be identical images.
    const QImage last(QString::fromStdString(folder.file("out/frame-3.png")));
    for (const char* file : { "out/frame-5.png", "out/frame-9.png" })
        EXPECT_EQ(QImage(QString::fromStdString(folder.file(file))), last) << file;

    // 65536 is one past the last frame the message allows; it is refused as a usage error with
    // status 2.
    const CliRun tooFar
        = runCli({ "render", "once.swf", "--out", "far", "--frames", "65536" }, folder.path());
    EXPECT_EQ(tooFar.exitCode, 2);
    EXPECT_NE(tooFar.err.find("players stop at frame 65535"), std::string::npos) << tooFar.err;
}
