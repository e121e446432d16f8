/*
 * Runs the built brindlecast-cli as a child process on project files and checks its exit status,
 * standard output, standard error and, through readMovie, the movie it writes. Each test gets a
 * fresh TempFolder holding a two-frame GIF, a.gif. writeProject saves a Project there as p.imx for
 * the convert command to load. A successful conversion reports one line per movie on standard
 * output and exits 0. Refused projects, bad arguments and validation failures exit 2 and leave
 * standard output empty. The last tests cover help, version, usage errors and where --threads may
 * stand.
 */
#include "CliProcess.h"
#include "MovieTestSupport.h"
#include "project/ProjectFileWriter.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using brindlecast::fixtures::GifFixture;

namespace
{

class ConvertCommand : public ::testing::Test
{
protected:
    ConvertCommand() { gif = folder.writeGif("a.gif", GifFixture::animation(8, 8, 2, 4)); }

    // Saves to the same p.imx on every call, so a later call replaces an earlier project. A failed
    // save is only a non-fatal expectation, and the path is returned anyway.
    std::string writeProject(const Project& project)
    {
        Project saved;
        const std::string path = folder.file("p.imx");
        EXPECT_TRUE(SaveProjectFile(path, project, saved).ok());
        return path;
    }

    TempFolder folder;
    std::string gif;
};

} // namespace

TEST_F(ConvertCommand, RunsTheProjectsModeAndNeverRewritesTheProject)
{
    // A copy of the program in the test folder, so that the bare output name lands there.
    const std::string program = folder.file("brindlecast-cli");
    std::filesystem::copy_file(BRINDLECAST_BIN_DIR "/brindlecast-cli", program);
    Project project;
    project.images = { gif };
    project.outputName = "movie";
    // Two GIF frames, each held for three movie frames, give the 6 frames checked below.
    project.imageDelay = 3;
    const std::string path = writeProject(project);
    const std::string before = readFile(path);

    const CliRun run = runCli({ "convert", "p.imx" }, folder.path(), program);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The bare output name "movie" gains ".swf". In this mode the report stamp has no time part,
    // unlike mode 1 below.
    EXPECT_EQ(
        run.out, "09/09/01 - " + folder.file("movie.swf") + " has been created successfully.\n");
    EXPECT_EQ(readMovie(folder.file("movie.swf")).header.frameCount, 6);
    EXPECT_EQ(readFile(path), before);
}

TEST_F(ConvertCommand, ProjectsOptionToPlayGifsAsInABrowserIsHonoured)
{
    GifFixture timed = GifFixture::animation(8, 8, 2, 4);
    timed.frames[0].delay = 30;
    timed.frames[1].delay = 200;
    Project project;
    project.images = { folder.writeGif("timed.gif", timed) };
    project.outputName = folder.file("movie.swf");
    project.frameRate = 10;
    project.browserAnimation = true;
    const CliRun run = runCli({ "convert", writeProject(project) }, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // At 10 frames a second, 30 hundredths last 3 frames and 200 hundredths last 20 frames, hence
    // 3 + 20.
    EXPECT_EQ(readMovie(folder.file("movie.swf")).header.frameCount, 3 + 20);
}

// The project's exact timing reaches the movie: from the project's 10 frames a second, 25
// hundredths first make whole frames at 12.
TEST_F(ConvertCommand, ProjectsExactTimingIsHonoured)
{
    GifFixture timed = GifFixture::animation(8, 8, 2, 4);
    timed.frames[0].delay = 25;
    timed.frames[1].delay = 200;
    Project project;
    project.images = { folder.writeGif("timed.gif", timed) };
    project.outputName = folder.file("movie.swf");
    project.frameRate = 10;
    project.browserAnimation = true;
    project.exactTiming = true;
    const CliRun run = runCli({ "convert", writeProject(project) }, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto header = readMovie(folder.file("movie.swf")).header;
    // Frame rates are stored in 8.8 fixed point. At 12 frames a second, 25 hundredths are 3 frames
    // and 200 hundredths are 24. At 10 or 11 the first delay would be 2.5 or 2.75 frames.
    EXPECT_EQ(header.frameRate, 12 << 8);
    EXPECT_EQ(header.frameCount, 3 + 24);
}

// A project that names its pictures relative to itself converts from any working folder.
TEST_F(ConvertCommand, RelativeImagePathsAreTakenFromTheProjectsFolder)
{
    std::filesystem::create_directories(folder.path() / "show" / "pics");
    std::filesystem::create_directories(folder.path() / "elsewhere");
    folder.writeGif("show/pics/b.gif", GifFixture::animation(8, 8, 1, 4));
    Project project;
    // Seen from show/, "../a.gif" is the fixture's two-frame GIF and "pics/b.gif" is the one-frame
    // GIF just written. Each frame gets one movie frame, hence 3.
    project.images = { "../a.gif", "pics/b.gif" };
    project.outputName = folder.file("movie.swf");
    Project saved;
    ASSERT_TRUE(SaveProjectFile(folder.file("show/p.imx"), project, saved).ok());

    // The project path itself is relative to the working folder; only the pictures are taken from
    // the project's own folder.
    const CliRun run = runCli({ "convert", "../show/p.imx" }, folder.path() / "elsewhere");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(readMovie(folder.file("movie.swf")).header.frameCount, 3);
}

TEST_F(ConvertCommand, ValidationMessagesGoToStandardError)
{
    // Each case breaks one field. The first two show that actionType 2 needs images just as 0
    // does.
    const struct {
        const char* message;
        int actionType;
        int images;
        const char* output;
        int frameRate;
        int delay;
    } cases[] = {
        { "Please add Images.", 0, 0, "/x/m.swf", 12, 1 },
        { "Please add Images.", 2, 0, "/x/m.swf", 12, 1 },
        { "Please specify an Output name", 0, 1, "", 12, 1 },
        { "Please specify a Frame Rate", 0, 1, "m", 0, 1 },
        { "Please specify an Image Delay", 0, 1, "m", 12, 0 },
    };
    for (const auto& c : cases) {
        Project project;
        project.actionType = c.actionType;
        project.images.assign(static_cast<std::size_t>(c.images), gif);
        project.outputName = c.output;
        project.frameRate = c.frameRate;
        project.imageDelay = c.delay;
        writeProject(project);
        const CliRun run = runCli({ "convert", "p.imx" }, folder.path());
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        // The whole of standard error is this one line, prefixed with the program name.
        EXPECT_EQ(run.err, std::string("brindlecast-cli: ") + c.message + "\n");
    }
}

TEST_F(ConvertCommand, EachImageProjectNeedsNoOutputName)
{
    Project project;
    // Mode 1 writes one movie per GIF frame beside the source, named a_F1 and a_F2. Its report
    // stamps a time as well as the date.
    project.actionType = 1;
    project.outputName = "";
    project.images = { gif };
    writeProject(project);
    const CliRun run = runCli({ "convert", "p.imx" }, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
        "09/09/01 01:46:40 - " + folder.file("a_F1.swf") + " has been created successfully.\n"
            + "09/09/01 01:46:40 - " + folder.file("a_F2.swf")
            + " has been created successfully.\n");
}

TEST_F(ConvertCommand, RefusedProjectsGiveExitStatusTwo)
{
    // Bytes that are not a project give a format complaint and a missing file is named. A saved
    // project with an unknown mode is refused by its number.
    brindlecast::fixtures::writeFixtureBytes(folder.path() / "junk.imx", { 'n', 'o', 'p', 'e' });
    Project unknownMode;
    unknownMode.actionType = 5;
    unknownMode.images = { gif };
    writeProject(unknownMode);
    const struct {
        const char* file;
        const char* complaint;
    } cases[] = {
        { "junk.imx", "Invalid File Format :" },
        { "missing.imx", "missing.imx" },
        { "p.imx", "unknown packing mode 5" },
    };
    for (const auto& c : cases) {
        const CliRun run = runCli({ "convert", c.file }, folder.path());
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
    }
}

TEST(Cli, HelpAndUsageErrors)
{
    TempFolder folder;
    // "convert --threads 2" fails for want of a project because "2" is consumed as the value of
    // --threads.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* outStart;
        const char* errPart;
    } cases[] = {
        { { "--help" }, 0, "Usage: brindlecast-cli COMMAND", "" },
        { { "--version" }, 0,
            "brindlecast-cli " BRINDLECAST_VERSION "\nCopyright (C) 2026 The Brindlecast "
            "developers\nLicense MIT",
            "" },
        { { "convert", "--help" }, 0, "Usage: brindlecast-cli convert", "" },
        { { "make", "--help" }, 0, "Usage: brindlecast-cli make", "" },
        { { "info", "-h" }, 0, "Usage: brindlecast-cli info", "" },
        { { "split", "--help" }, 0, "Usage: brindlecast-cli split", "" },
        { {}, 2, "", "Usage: brindlecast-cli COMMAND" },
        { { "frobnicate" }, 2, "", "unknown command \"frobnicate\"" },
        { { "convert" }, 2, "", "convert: expects one project file" },
        { { "convert", "--threads", "2" }, 2, "", "convert: expects one project file" },
        { { "convert", "a.imx", "b.imx" }, 2, "", "convert: expects one project file" },
        { { "convert", "--bogus", "a.imx" }, 2, "", "convert: unknown option --bogus" },
        { { "convert", "--threads=0", "a.imx" }, 2, "",
            "convert: --threads takes a whole number from 1 to 64" },
        { { "convert", "a.imx", "--threads" }, 2, "", "convert: --threads needs a value" },
        { { "split" }, 2, "", "split: expects one GIF file" },
        { { "info" }, 2, "", "info: no images given" },
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, folder.path());
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(run.exitCode, c.exitCode) << name;
        // outStart must open standard output and errPart must appear somewhere in standard error.
        // An empty string passes either check, so such cases test only the other stream.
        EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << name << ": " << run.out;
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << name << ": " << run.err;
    }
}

TEST_F(ConvertCommand, ThreadsOptionGoesBeforeOrAfterTheProject)
{
    Project project;
    project.images = { gif, gif };
    project.outputName = folder.file("movie.swf");
    writeProject(project);
    std::string movies[2];
    // The thread count given before the project, and after it as "=1", must yield the same movie
    // bytes. Each run overwrites movie.swf, so it is read right after its run.
    const std::vector<std::string> runs[2]
        = { { "convert", "--threads", "2", "p.imx" }, { "convert", "p.imx", "--threads=1" } };
    for (int i = 0; i < 2; ++i) {
        const CliRun run = runCli(runs[i], folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        movies[i] = readFile(folder.file("movie.swf"));
    }
    EXPECT_FALSE(movies[0].empty());
    // Compared inside EXPECT_TRUE, so a mismatch reports only false instead of printing both
    // movies.
    EXPECT_TRUE(movies[0] == movies[1]);
}
