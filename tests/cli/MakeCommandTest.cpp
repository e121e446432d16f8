/*
 * Runs the built program's make command in a TempFolder that the fixture fills with a three-frame
 * GIF, anim.gif, and a 20 by 30 JPEG, photo.jpg, then reads back the movies written. Standard
 * output carries the report lines, or the movie itself with "-o -", and standard error carries
 * causes and warnings. Exit status 0 means every picture went into a movie. Status 1 means a
 * picture, the movie or the report failed. Status 2 is a usage or validation error, after which
 * nothing is written. Some tests use std::system instead of runCli to redirect standard output or
 * give it a terminal, and decode the status with the sys/wait.h macros.
 */
#include "CliProcess.h"
#include "FileBytes.h"
#include "MovieTestSupport.h"
#include "PngFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

using brindlecast::fixtures::GifFixture;
using brindlecast::fixtures::JpegFixture;

namespace
{

class MakeCommand : public ::testing::Test
{
protected:
    MakeCommand()
    {
        folder.writeGif("anim.gif", GifFixture::animation(12, 8, 3, 4));
        folder.writeJpeg("photo.jpg", brindlecast::fixtures::makeJpeg(JpegFixture { 20, 30 }));
    }

    TempFolder folder;
};

} // namespace

TEST_F(MakeCommand, WritesOneMovieAndOnlyTheReportLineToStandardOutput)
{
    // Four pictures, the three GIF frames and the photo, each held for two frames give 8. An empty
    // --link gives no link, and "show" gains ".swf".
    const CliRun run = runCli({ "make", "--delay", "2", "--frame-rate", "25", "--background",
                                  "#102030", "--link", "", "-o", "show", "anim.gif", "photo.jpg" },
        folder.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        run.out, "09/09/01 - " + folder.file("show.swf") + " has been created successfully.\n");
    EXPECT_EQ(run.err, "");

    const auto movie = readMovie(folder.file("show.swf"));
    EXPECT_EQ(movie.header.frameCount, 8); // 4 pictures, 2 frames each
    // Frame rates are 8.8 fixed point and sizes are in twips, twenty to a pixel, so the 20 by 30
    // photo makes 400 by 600.
    EXPECT_EQ(movie.header.frameRate, 25 << 8);
    EXPECT_EQ(movie.header.frameSize.xmax, 400);
    EXPECT_EQ(movie.header.frameSize.ymax, 600);
    EXPECT_EQ(movie.backgroundColor, (brindlecast::swfread::SwfColor { 0x10, 0x20, 0x30 }));
    const auto tags = tagSummary(movie);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "button 9"), 0); // no link, no button
}

TEST_F(MakeCommand, DefaultsAreThoseOfANewProject)
{
    // With no options the movie is untitled.swf at 12 frames a second on white, one frame for each
    // of the GIF's three frames.
    const CliRun run = runCli({ "make", "anim.gif" }, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    const auto movie = readMovie(folder.file("untitled.swf"));
    EXPECT_EQ(movie.header.frameCount, 3);
    EXPECT_EQ(movie.header.frameRate, 12 << 8);
    EXPECT_EQ(movie.backgroundColor, (brindlecast::swfread::SwfColor { 255, 255, 255 }));
    // A link only when -l gives one.
    const auto tags = tagSummary(movie);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "button 9"), 0);

    const CliRun linked = runCli(
        { "make", "-o", "linked.swf", "-l", "http://a.example/", "anim.gif" }, folder.path());
    EXPECT_EQ(linked.exitCode, 0) << linked.err;
    const auto linkedMovie = readMovie(folder.file("linked.swf"));
    const auto* button = linkedMovie.character<brindlecast::swfread::SwfButton>(7);
    ASSERT_NE(button, nullptr);
    // The link opens in "_blank" and is the first action of the button's first condition.
    EXPECT_EQ(button->conditions.at(0).actions.at(0).getUrl,
        (brindlecast::swfread::SwfGetUrl { "http://a.example/", "_blank" }));
}

TEST_F(MakeCommand, ErrorLinesGiveExitStatusOneAndTheirCauseOnStandardError)
{
    // Report lines follow the argument order. A missing file gives an ERROR:500 line and a file
    // that is not a picture gives a WARNING line, each with the full path right after the text.
    // The last line reports the movie as made with errors.
    const CliRun run = runCli({ "make", "anim.gif", "gone.jpg", "readme.txt" }, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
        "09/09/01 - ERROR:500 File Not Found." + folder.file("gone.jpg") + "\n"
            + "09/09/01 - WARNING: Unsupported image type skipped." + folder.file("readme.txt")
            + "\n" + "09/09/01 - " + folder.file("untitled.swf")
            + " has been created with errors.\n");
    EXPECT_NE(run.err.find("gone.jpg"), std::string::npos) << run.err;
}

TEST_F(MakeCommand, AMovieCreatedWithErrorsGivesExitStatusOne)
{
    const CliRun run = runCli({ "make", "anim.gif", "readme.txt" }, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    // A skipped file alone is enough to mark the movie as made with errors and give status 1.
    EXPECT_NE(run.out.find(" has been created with errors."), std::string::npos) << run.out;
}

TEST_F(MakeCommand, NoPictureConvertedWritesNoMovie)
{
    // When no picture converts, the report gives ERROR:400 for the movie and standard error states
    // the cause.
    for (const char* picture : { "readme.txt", "gone.jpg" }) {
        const CliRun run = runCli({ "make", picture }, folder.path());
        EXPECT_EQ(run.exitCode, 1) << picture;
        EXPECT_NE(run.out.find("ERROR:400 Could Not Write Movie." + folder.file("untitled.swf")),
            std::string::npos)
            << run.out;
        EXPECT_NE(run.err.find("no picture could be converted"), std::string::npos) << run.err;
        // No movie file may exist at all, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(folder.file("untitled.swf"))) << picture;
    }
}

// A logical screen and the trailer: a GIF without a single image.
TEST_F(MakeCommand, EachModeSaysWhyAGifWithoutAnImageMadeNoMovie)
{
    brindlecast::testsupport::writeFile(
        folder.file("screen.gif"), std::string("GIF89a\x04\x00\x04\x00\x00\x00\x00\x3b", 14));
    // Both animation settings fail the same way. The report line is the ERROR:500 also used for a
    // missing file, and only standard error gives the cause.
    for (const bool browser : { false, true }) {
        std::vector<std::string> arguments { "make", "-m", "each", "screen.gif" };
        // Inserted before the last argument, so the picture stays last.
        if (browser)
            arguments.insert(arguments.end() - 1, { "--animation", "browser" });
        const CliRun run = runCli(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 1) << browser;
        EXPECT_NE(run.out.find("ERROR:500 File Not Found." + folder.file("screen.gif")),
            std::string::npos)
            << run.out;
        EXPECT_NE(run.err.find("screen.gif: the GIF holds no image"), std::string::npos) << run.err;
    }
}

TEST_F(MakeCommand, EachModeStampsDateAndTimeAndWritesBesideTheSources)
{
    // Mode each writes photo.swf beside photo.jpg and stamps a time in its report line.
    const CliRun run = runCli({ "make", "--mode", "each", "photo.jpg" }, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
        "09/09/01 01:46:40 - " + folder.file("photo.swf") + " has been created successfully.\n");
}

TEST_F(MakeCommand, BackgroundGivenToAModeOnWhiteIsWarnedAbout)
{
    const struct {
        const char* mode;
        const char* movie;
        const char* warning;
    } cases[] = {
        { "each", "photo.swf",
            "brindlecast-cli: make: warning: --background is used by the mode all only: the "
            "modes each and library write movies on white\n" },
        { "library", "untitled.swf",
            "brindlecast-cli: make: warning: --background is used by the mode all only: the "
            "modes each and library write movies on white\n" },
        { "all", "untitled.swf", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The warning does not change the status. The expected colour is white exactly where a
        // warning is expected.
        const CliRun run
            = runCli({ "make", "-m", c.mode, "-b", "#336699", "photo.jpg" }, folder.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, c.warning);
        const auto movie = readMovie(folder.file(c.movie));
        EXPECT_EQ(movie.backgroundColor,
            (*c.warning ? brindlecast::swfread::SwfColor { 255, 255, 255 }
                        : brindlecast::swfread::SwfColor { 0x33, 0x66, 0x99 }));
    }
}

TEST_F(MakeCommand, MovieThatCannotBeWrittenGivesExitStatusOne)
{
    // The missing folder gives an ERROR:400 line with the path joined to the working folder,
    // status 1 and a cause on standard error.
    const CliRun run = runCli({ "make", "-o", "no/such/folder/m.swf", "anim.gif" }, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
        "09/09/01 - ERROR:400 Could Not Write Movie." + folder.file("no/such/folder/m.swf") + "\n");
    EXPECT_NE(run.err, "");
}

TEST_F(MakeCommand, ValidationMessageGoesToStandardErrorAndNothingIsWritten)
{
    // 0 lies within --delay's range of 0 to 1000, so parsing lets it through and the project check
    // refuses it. That check adds a hint to run make --help.
    const CliRun run = runCli({ "make", "--delay", "0", "anim.gif" }, folder.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
        "brindlecast-cli: make: Please specify an Image Delay\n"
        "Try \"brindlecast-cli make --help\".\n");
    // The check comes before any picture is converted, so no movie exists.
    EXPECT_FALSE(std::filesystem::exists(folder.file("untitled.swf")));
}

TEST_F(MakeCommand, UsageErrorsStopBeforeAnythingIsWritten)
{
    const struct {
        std::vector<std::string> arguments;
        const char* complaint;
    } cases[] = {
        { { "make", "-r", "0", "anim.gif" }, "--frame-rate takes a whole number from 1 to 100" },
        { { "make", "--frame-rate=101", "anim.gif" },
            "--frame-rate takes a whole number from 1 to 100" },
        { { "make", "-d", "1001", "anim.gif" }, "--delay takes a whole number from 0 to 1000" },
        { { "make", "-d", "12x", "anim.gif" }, "--delay takes a whole number from 0 to 1000" },
        { { "make", "-b", "red", "anim.gif" }, "--background takes a colour as #RRGGBB" },
        { { "make", "-b", "#12345G", "anim.gif" }, "--background takes a colour as #RRGGBB" },
        { { "make", "--mode", "movie", "anim.gif" }, "--mode takes all, each or library" },
        { { "make", "--mode", "3", "anim.gif" }, "--mode takes all, each or library" },
        { { "make", "--mode", "-1", "anim.gif" }, "--mode takes all, each or library" },
        { { "make", "--size", "3", "anim.gif" }, "unknown option --size" },
        { { "make", "--once=yes", "anim.gif" }, "--once takes no value" },
        { { "make", "--lossy", "--lossless", "anim.gif" },
            "--lossy and --lossless exclude each other" },
        { { "make", "--animation", "Browser", "anim.gif" }, "--animation takes browser or frames" },
        { { "make", "-r", "Auto", "--animation", "browser", "anim.gif" },
            "--frame-rate takes a whole number from 1 to 100, or auto" },
        { { "make", "-r", "auto", "anim.gif" }, "add --animation browser" },
        // Animated PNG and WebP pictures are timed without it, GIFs and photos alone are not.
        { { "make", "-r", "auto", "spin.png", "anim.gif" }, "add --animation browser" },
        { { "make", "-r", "auto", "photo.jpg" }, "add --animation browser" },
        { { "make", "--threads", "0", "anim.gif" }, "--threads takes a whole number from 1 to 64" },
        { { "make", "--threads=65", "anim.gif" }, "--threads takes a whole number from 1 to 64" },
        { { "make", "--threads", "two", "anim.gif" },
            "--threads takes a whole number from 1 to 64" },
        { { "make", "-q", "0", "anim.gif" }, "--quality takes a whole number from 1 to 100" },
        { { "make", "--quality=101", "anim.gif" }, "--quality takes a whole number from 1 to 100" },
        { { "make", "--lossless=yes", "anim.gif" }, "--lossless takes no value" },
        { { "make", "anim.gif", "-o" }, "--output needs a value" },
        { { "make" }, "no images given" },
    };
    // Every case exits 2 before anything is written, as the check after the loop confirms. "Auto"
    // and "Browser" show that values are case-sensitive. "-1" is taken as the value of --mode, and
    // "two" is no number.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 2) << c.complaint;
        EXPECT_EQ(run.out, "") << c.complaint;
        EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("untitled.swf")));
}

// Frames as stored is the default, byte for byte; as in a browser each GIF frame stays for its
// delay (0 taken as 10 hundredths).
TEST_F(MakeCommand, AnimationChoosesHowGifFramesPlay)
{
    GifFixture slow = GifFixture::animation(12, 8, 3, 4);
    slow.frames[0].delay = 50;
    slow.frames[2].delay = 100;
    folder.writeGif("slow.gif", slow);
    const struct {
        std::vector<std::string> animation;
        int frames;
    } cases[] = { { {}, 6 }, { { "--animation", "frames" }, 6 },
        { { "--animation=browser" }, 10 + 2 + 20 } };
    std::string defaultMovie;
    // The default and "frames" hold each of the 3 GIF frames for 2 movie frames, giving 6. Browser
    // plays the 50, 10 and 100 hundredths at 20 frames a second as 10, 2 and 20 frames.
    for (const auto& c : cases) {
        std::vector<std::string> arguments = { "make", "-r", "20", "-d", "2", "slow.gif" };
        // The animation options go right after "make", before the other options.
        arguments.insert(arguments.begin() + 1, c.animation.begin(), c.animation.end());
        const CliRun run = runCli(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(readMovie(folder.file("untitled.swf")).header.frameCount, c.frames);
        // Only the default run's bytes are kept; the explicit "frames" run must repeat them
        // exactly.
        if (c.animation.empty())
            defaultMovie = readFile(folder.file("untitled.swf"));
        else if (c.animation.back() == "frames")
            EXPECT_EQ(readFile(folder.file("untitled.swf")), defaultMovie);
    }
}

// The rate rises until every delay is whole: 50, 10 (for 0) and 100 hundredths at 20 frames a
// second; the photo stays 6 frames at 12, half a second, so 10 frames at 20. The report says so.
TEST_F(MakeCommand, AutoFrameRateTimesEveryGifDelayExactly)
{
    GifFixture slow = GifFixture::animation(12, 8, 3, 4);
    slow.frames[0].delay = 50;
    slow.frames[2].delay = 100;
    folder.writeGif("slow.gif", slow);
    const CliRun run = runCli({ "make", "--animation", "browser", "-r", "auto", "-d", "6", "-o",
                                  "show", "slow.gif", "photo.jpg" },
        folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string movie = folder.file("show.swf");
    EXPECT_EQ(run.out,
        "09/09/01 - " + movie + " has been created successfully.\n" + "09/09/01 - " + movie
            + " plays at 20 frames per second, so that every GIF frame keeps its delay.\n");
    const auto header = readMovie(movie).header;
    // Rising from 12, the rates 13 to 19 leave 10 hundredths fractional, and 20 is the first
    // multiple of 10. The photo's -d 6 is counted at 12 frames a second, half a second.
    EXPECT_EQ(header.frameRate, 20 << 8);
    EXPECT_EQ(header.frameCount, 10 + 2 + 20 + 10);

    // A rate that already times every delay stays, and the report says nothing of it.
    const CliRun kept = runCli(
        { "make", "--animation", "browser", "-r", "auto", "-r", "50", "-o", "kept", "slow.gif" },
        folder.path());
    // At 50 frames a second the delays are 25, 5 and 50 frames, all whole, so the rate stays and
    // no second report line appears.
    EXPECT_EQ(
        kept.out, "09/09/01 - " + folder.file("kept.swf") + " has been created successfully.\n");
    EXPECT_EQ(readMovie(folder.file("kept.swf")).header.frameRate, 50 << 8);
}

// Animated PNG and WebP pictures always play as a browser shows them, so their delays (50 and
// 200 ms: 20 frames a second) are timed without --animation browser, beside photos too.
TEST_F(MakeCommand, AutoFrameRateTimesAnimatedPicturesWithoutBrowserAnimation)
{
    brindlecast::fixtures::ApngPicture spin { 2, 2, 0, true, {} };
    for (const std::uint16_t delayMs : { 50, 200 })
        spin.frames.push_back({ 0, 0, 2, 2, std::vector<std::uint8_t>(16, std::uint8_t(delayMs)),
            delayMs, 1000, 0, 0 });
    brindlecast::testsupport::writeFile(
        folder.file("spin.png"), brindlecast::fixtures::EncodeApng(spin));
    const struct {
        std::vector<std::string> arguments;
        int frames;
    } cases[] = {
        { { "make", "-r", "auto", "-o", "out", "spin.png" }, 1 + 4 },
        { { "make", "-r", "auto", "-d", "6", "-o", "out", "spin.png", "photo.jpg" }, 1 + 4 + 10 },
    };
    // From 12 up, 20 is the first rate at which 50 ms is a whole frame: 50 ms is 1 frame and 200
    // ms is 4. The photo's -d 6 at 12 is half a second, which is 10 frames at 20.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto header = readMovie(folder.file("out.swf")).header;
        EXPECT_EQ(header.frameRate, 20 << 8) << c.frames;
        EXPECT_EQ(header.frameCount, c.frames);
    }
}

TEST_F(MakeCommand, LibraryModeExportsByFileName)
{
    for (const char* mode : { "library", "2" }) { // its name or its number in a project file
        const CliRun run
            = runCli({ "make", "-m", mode, "-o", "lib", "photo.jpg", "anim.gif" }, folder.path());
        EXPECT_EQ(run.exitCode, 0) << mode;
        const auto tags = tagSummary(readMovie(folder.file("lib.swf")));
        // The export tag is third from the end. It names each character after its file, with _F
        // and a number for every GIF frame, in argument order.
        EXPECT_EQ(tags.at(tags.size() - 3), "export 2:photo 4:anim_F1 6:anim_F2 8:anim_F3") << mode;
    }
}

TEST_F(MakeCommand, MovieIsTheSameWhateverTheCurrentFolder)
{
    std::filesystem::create_directory(folder.path() / "one");
    std::filesystem::create_directory(folder.path() / "two");
    // A progressive JPEG is added. Both runs use absolute paths, so only the working folder
    // differs.
    const auto progressive
        = brindlecast::fixtures::makeJpeg(JpegFixture { 24, 24, {}, { 90, true } });
    const std::string jpeg = folder.writeJpeg("p.jpg", progressive);
    for (const char* cwd : { "one", "two" }) {
        const std::string movie = folder.file(std::string(cwd) + ".swf");
        const CliRun run
            = runCli({ "make", "-o", movie, folder.file("anim.gif"), jpeg }, folder.path() / cwd);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The working folder must stay empty, so no temporary file is left there.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / cwd)) << "nothing is left in " << cwd;
    }
    EXPECT_EQ(readFile(folder.file("one.swf")), readFile(folder.file("two.swf")));
}

TEST_F(MakeCommand, ThreadCountChangesNoByteOfTheMovie)
{
    std::string movies[2];
    const char* counts[2] = { "1", "3" };
    for (int i = 0; i < 2; ++i) {
        // Three pictures, with anim.gif given twice, converted with 1 thread and with 3 threads
        // must give the same bytes.
        const CliRun run = runCli(
            { "make", "--threads", counts[i], "-o", "show", "anim.gif", "photo.jpg", "anim.gif" },
            folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        movies[i] = readFile(folder.file("show.swf"));
    }
    EXPECT_FALSE(movies[0].empty());
    EXPECT_TRUE(movies[0] == movies[1]);
}

TEST_F(MakeCommand, ReportThatCannotBeWrittenIsNotASuccess)
{
    // /dev/full fails every write, so the report cannot reach standard output. The test is skipped
    // where that device is absent.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // The shell sends standard output to /dev/full and standard error to err.txt in the test
    // folder.
    const std::string command = "cd '" + folder.path().string()
        + "' && '" BRINDLECAST_BIN_DIR "/brindlecast-cli' make anim.gif >/dev/full 2>err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(readFile(folder.file("err.txt")).find("could not write to standard output"),
        std::string::npos);
}

// A lossy WebP becomes a JPEG with its alpha beside it, at the quality asked; --lossless keeps
// its decoded pixels exactly instead. A PNG is lossless whatever the quality, unless --lossy
// stores it as a lossy WebP is.
TEST_F(MakeCommand, LossyPicturesTakeTheQualityAskedOrStayLossless)
{
    brindlecast::fixtures::PngSamples samples { 16, 12, 6, 8, false, {}, {}, {} };
    // Four samples for each of the 16 by 12 pixels, varied from pixel to pixel.
    for (int i = 0; i < 16 * 12; ++i)
        samples.samples.insert(samples.samples.end(),
            { uint16_t(i * 7 % 256), uint16_t(i % 200), 90, uint16_t(i % 16 * 16) });
    brindlecast::testsupport::writeFile(
        folder.file("logo.png"), brindlecast::fixtures::EncodePng(samples));
    // cwebp makes a lossy WebP at quality 90, with its alpha at quality 100.
    ASSERT_EQ(std::system(("cwebp -quiet -q 90 -alpha_q 100 '" + folder.file("logo.png") + "' -o '"
                  + folder.file("photo.webp") + "'")
                              .c_str()),
        0);
    // Sums the bodies of the DefineBitsJPEG3 tags, so 0 means the movie stores no JPEG.
    const auto jpegBytes = [](const brindlecast::swfread::SwfMovie& movie) {
        size_t bytes = 0;
        for (const auto& tag : movie.tags)
            bytes += tag.code == brindlecast::TagCode::DefineBitsJPEG3 ? tag.body.size() : 0;
        return bytes;
    };
    // Each call writes out.swf again and reads it back, so each result is taken before the next
    // call.
    const auto run = [&](std::vector<std::string> options, const std::string& image) {
        std::vector<std::string> arguments { "make", "-o", "out.swf" };
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(image);
        const CliRun made = runCli(arguments, folder.path());
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return readMovie(folder.file("out.swf"));
    };
    const size_t atDefault = jpegBytes(run({}, "photo.webp"));
    const size_t atLowQuality = jpegBytes(run({ "-q", "20" }, "photo.webp"));
    EXPECT_GT(atDefault, 0u);
    EXPECT_GT(atLowQuality, 0u);
    // A lower quality must give fewer JPEG bytes than the default.
    EXPECT_LT(atLowQuality, atDefault);
    const auto lossless = run({ "--lossless" }, "photo.webp");
    EXPECT_EQ(jpegBytes(lossless), 0u);
    EXPECT_EQ(lossless.character<brindlecast::swfread::SwfLosslessBitmap>(1)->code,
        brindlecast::TagCode::DefineBitsLossless2);
    // A PNG stays a lossless bitmap even when a quality is given.
    const auto png = run({ "--quality=20" }, "logo.png");
    EXPECT_EQ(jpegBytes(png), 0u);
    EXPECT_NE(png.character<brindlecast::swfread::SwfLosslessBitmap>(1), nullptr);
    const auto lossyPng = run({ "--lossy", "--quality=20" }, "logo.png");
    const auto* jpeg = lossyPng.character<brindlecast::swfread::SwfJpegBitmap>(1);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_FALSE(jpeg->alpha.empty()) << "the PNG's transparency goes beside the JPEG";
    // With --lossy, a PNG at quality 20 takes fewer JPEG bytes than at the default quality.
    EXPECT_LT(jpegBytes(lossyPng), jpegBytes(run({ "--lossy" }, "logo.png")));
}

// "-o -" sends the finished movie to standard output, the very bytes a file would get, and the
// report (naming the movie "-") to standard error; a terminal is refused.
TEST_F(MakeCommand, WritesTheMovieToStandardOutput)
{
    const CliRun file
        = runCli({ "make", "-o", "file.swf", "anim.gif", "photo.jpg" }, folder.path());
    ASSERT_EQ(file.exitCode, 0) << file.err;
    const CliRun piped = runCli({ "make", "-o", "-", "anim.gif", "photo.jpg" }, folder.path());
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    // The piped bytes equal the file run's bytes, and the report naming the movie "-" goes to
    // standard error. No file named -.swf is made.
    EXPECT_EQ(piped.out, readFile(folder.file("file.swf")));
    EXPECT_EQ(piped.err, "09/09/01 - - has been created successfully.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("-.swf")));

    const CliRun broken = runCli({ "make", "-o", "-", "anim.gif", "gone.gif" }, folder.path());
    EXPECT_EQ(broken.exitCode, 1);
    // "CWS" is the signature of a zlib-compressed SWF file, so a movie is written even though the
    // status is 1.
    EXPECT_EQ(broken.out.substr(0, 3), "CWS"); // the movie of the pictures that could be read
    EXPECT_NE(broken.err.find("ERROR:500"), std::string::npos) << broken.err;

    // Mode each can write several movies, so "-o -" is refused with status 2 before anything is
    // written.
    const CliRun each = runCli({ "make", "-m", "each", "-o", "-", "anim.gif" }, folder.path());
    EXPECT_EQ(each.exitCode, 2);
    EXPECT_EQ(each.out, "");
    EXPECT_NE(each.err.find("make: --output - writes one movie"), std::string::npos) << each.err;
}

TEST_F(MakeCommand, RefusesATerminalAsStandardOutput)
{
    // script(1) gives the program a terminal; its own output is the terminal's.
    const std::string command = "cd '" + folder.path().string()
        + "' && script -qec '" BRINDLECAST_BIN_DIR "/brindlecast-cli make -o - anim.gif' "
          "/dev/null >terminal.txt 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    // A status that is not a normal exit becomes -1, so it cannot match 2.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    const std::string shown = readFile(folder.file("terminal.txt"));
    EXPECT_NE(shown.find("standard output is a terminal"), std::string::npos) << shown;
    // No movie signature may reach the terminal.
    EXPECT_EQ(shown.find("CWS"), std::string::npos);
}
