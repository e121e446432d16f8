// brindlecast started as a process on a machine without a display.
#include "CliProcess.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "TempFolder.h"
#include "base/VersionNotice.h"
#include "project/ProjectFileWriter.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

using namespace brindlecast;
using brindlecast::fixtures::GifFixture;
using brindlecast::testsupport::TempFolder;

namespace
{

// Both paths are fixed at build time from BRINDLECAST_BIN_DIR. kProgram is the windowed program
// under test, and kCli is the command-line tool whose output each comparison takes as the expected
// result.
const std::string kProgram = BRINDLECAST_BIN_DIR "/brindlecast";
const std::string kCli = BRINDLECAST_BIN_DIR "/brindlecast-cli";

// Each test gets its own temporary folder holding a GIF and a JPEG, plus a Project that names
// both, writes movie.swf into that folder and uses an image delay of 2. Tests change the project
// and save it with writeProject before they start a process.
class UnattendedStart : public ::testing::Test
{
protected:
    // The variables are changed in this test process before any program is started. Because SetUp
    // runs again before every test, a variable one test sets cannot leak into the next.
    void SetUp() override
    {
        // No display at all, whatever the machine running the tests has.
        unsetenv("DISPLAY");
        // Clearing DISPLAY alone would still leave a Wayland session that a started program could
        // reach.
        unsetenv("WAYLAND_DISPLAY");
        // With QT_QPA_PLATFORM unset, the program chooses its own Qt platform and is not handed
        // one from the environment that runs the tests.
        unsetenv("QT_QPA_PLATFORM");
        // The program's settings go to the test's folder, never to the user's.
        setenv("XDG_CONFIG_HOME", folder.file("config").c_str(), 1);
        // A 12 x 10 animation of three frames, in the fixture's animation(width, height, frames,
        // ...) form that Walk in the splitter tests describes.
        brindlecast::fixtures::writeGif(folder / "a.gif", GifFixture::animation(12, 10, 3, 16));
        // writeJpegFile returns an error text, and an empty text means the file was written. A
        // failure stops the test here, before any project names a picture that is not there.
        ASSERT_EQ(brindlecast::fixtures::writeJpegFile(
                      folder / "b.jpg", brindlecast::fixtures::makeJpeg({ 20, 14 })),
            "");
        // The pictures and the output are named by absolute paths, so the project behaves the same
        // from any working folder until a test replaces them.
        project.images = { folder.file("a.gif"), folder.file("b.jpg") };
        project.outputName = folder.file("movie.swf");
        project.imageDelay = 2;
    }

    // Saves the current project under the given name inside the folder. The saved form that
    // SaveProjectFile fills in is thrown away. An ASSERT failing here returns only from
    // writeProject, so the calling test goes on and fails at a later check.
    void writeProject(const std::string& name)
    {
        Project saved;
        ASSERT_TRUE(SaveProjectFile(folder.file(name), project, saved).ok());
    }

    TempFolder folder;
    Project project;
};

TEST_F(UnattendedStart, WritesTheMovieTheCommandLineToolWrites)
{
    // The same comparison runs for action types 0 and 2. The project is rewritten on each pass so
    // that each pass uses its own action type.
    for (const int mode : { 0, 2 }) {
        project.actionType = mode;
        writeProject("p.imx");
        const CliRun cli = runCli({ "convert", "p.imx" }, folder.path(), kCli);
        ASSERT_EQ(cli.exitCode, 0) << cli.err;
        const std::string expected = readFile(folder.file("movie.swf"));
        // Removing the reference output means that, if the program writes nothing, the comparison
        // fails instead of reading the file the command-line tool left behind.
        std::filesystem::remove(folder / "movie.swf");

        // The relative project name p.imx is resolved against the working folder that runCli is
        // given, here the test folder.
        const CliRun run
            = runCli({ "-f:p.imx", "-auto", "-hide", "-shutdown" }, folder.path(), kProgram);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "") << "mode " << mode;
        // The movie must match the command-line tool's output byte for byte. Each message names
        // the mode so that a failure shows which pass failed.
        EXPECT_EQ(readFile(folder.file("movie.swf")), expected) << "mode " << mode;
        // The report, where a script can read it.
        EXPECT_NE(run.out.find(folder.file("movie.swf") + " has been created successfully."),
            std::string::npos)
            << run.out;
    }
    // Ending after the run stores only the toolbar's layout, as every end does.
    const std::string settings = readFile(folder / "config/VAQSoftware/Brindlecast.conf");
    // The settings file lies under the XDG_CONFIG_HOME set in SetUp. After both runs it must hold
    // the Menus= entry and no tip-of-the-day or panel entries.
    EXPECT_NE(settings.find("Menus="), std::string::npos) << settings;
    EXPECT_EQ(settings.find("tipoftheday"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("Panels"), std::string::npos) << settings;
}

TEST_F(UnattendedStart, APipeInPlaceOfTheSettingsFileNeitherHoldsTheRunNorIsReplaced)
{
    writeProject("p.imx");
    const std::filesystem::path settings = folder / "config/VAQSoftware/Brindlecast.conf";
    // mkfifo does not create parent folders, so the settings folder has to exist first.
    std::filesystem::create_directories(settings.parent_path());
    ASSERT_EQ(mkfifo(settings.c_str(), 0666), 0); // no writer: reading it would wait for ever

    const CliRun run
        = runCli({ "-f:p.imx", "-auto", "-hide", "-shutdown" }, folder.path(), kProgram);

    // The conversion itself is unaffected: exit status 0 and a written movie, while the settings
    // are skipped with a single line on standard error.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "movie.swf"));
    EXPECT_EQ(run.err,
        "brindlecast: " + settings.string()
            + ": not a regular file; the settings are neither read nor saved\n");
    // The path is still a FIFO, so the program did not replace it with a regular file on its way
    // out.
    EXPECT_TRUE(std::filesystem::is_fifo(settings));
}

// File managers and scripts pass the project's path alone.
TEST_F(UnattendedStart, APlainPathIsTheProject)
{
    writeProject("p.imx");
    // The plain path stands between the options and is still taken as the project.
    const CliRun run = runCli({ "-auto", "-hide", "p.imx", "-shutdown" }, folder.path(), kProgram);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "movie.swf"));

    // A plain path that does not exist ends with status 2, and the message names the path exactly
    // as it was given.
    const CliRun missing = runCli({ "gone.imx", "-auto" }, folder.path(), kProgram);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "Project File Not Found : gone.imx\n");
}

// --help and --version answer at once, whatever else is given, with no display needed.
TEST_F(UnattendedStart, HelpAndVersionPrintAndEnd)
{
    writeProject("p.imx");
    // --version comes last, yet it still overrides -f, -auto and -shutdown: the notice is printed
    // and no movie is made.
    const CliRun version
        = runCli({ "-f:p.imx", "-auto", "-shutdown", "--version" }, folder.path(), kProgram);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, VersionNotice("brindlecast", BRINDLECAST_VERSION));
    EXPECT_EQ(version.err, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "movie.swf"));

    const CliRun help = runCli({ "--help" }, folder.path(), kProgram);
    EXPECT_EQ(help.exitCode, 0);
    // rfind with start position 0 only matches at the very beginning, so this checks that the help
    // text starts with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: brindlecast [PROJECT.imx | -f:PROJECT.imx]", 0), 0u)
        << help.out;
    // Each unattended option and --version must appear somewhere in the help text.
    for (const char* option : { "-auto", "-hide", "-shutdown", "--version" })
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(help.err, "");
}

// A project naming its pictures relative to itself, opened from another working folder, makes
// the movie the same project with full paths makes.
TEST_F(UnattendedStart, RelativeImagePathsAreTakenFromTheProjectsFolder)
{
    // The reference movie comes from a project with absolute picture paths, converted by the
    // command-line tool.
    writeProject("full.imx");
    const CliRun cli = runCli({ "convert", "full.imx" }, folder.path(), kCli);
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    const std::string expected = readFile(folder.file("movie.swf"));
    std::filesystem::remove(folder / "movie.swf");

    std::filesystem::create_directories(folder / "show/deep");
    std::filesystem::create_directories(folder / "elsewhere");
    // Seen from show/deep, going up two levels reaches the test folder, where a.gif and b.jpg are.
    project.images = { "../../a.gif", "../../b.jpg" };
    writeProject("show/deep/p.imx");
    // The working folder is elsewhere, and from there ../../a.gif would point outside the test
    // folder. The pictures are only found if they are resolved against the project's own folder.
    const CliRun run = runCli(
        { "-f:../show/deep/p.imx", "-auto", "-hide", "-shutdown" }, folder / "elsewhere", kProgram);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The output name is still the absolute path set in SetUp, so the movie lands in the test
    // folder whichever folder the run starts from.
    EXPECT_EQ(readFile(folder.file("movie.swf")), expected);
}

TEST_F(UnattendedStart, WithoutShutdownEndsAfterTheRunForWantOfADisplay)
{
    writeProject("p.imx");
    // Without -shutdown the program would normally stay open after converting. With no display it
    // converts, ends with status 0 and says why on standard error.
    const CliRun run = runCli({ "-f:p.imx", "-auto" }, folder.path(), kProgram);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "movie.swf"));
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
}

// Exit status 2 for a project missing or refused (its options included), as brindlecast-cli
// gives it, so that scripts see the failure.
TEST_F(UnattendedStart, MessagesGoToStandardErrorAndNothingWaits)
{
    // Each case gives a label for failure messages, the arguments, and the exact standard error
    // expected. Every case must end with status 2 and print nothing on standard output.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        { "missing project", { "-f:missing.imx", "-auto" },
            "Invalid Parameter argument -f\nFile Not Found : missing.imx\n" },
        { "missing project, no -auto", { "-f:missing.imx" },
            "Invalid Parameter argument -f\nFile Not Found : missing.imx\n" },
        { "missing project, hidden, ending", { "-f:missing.imx", "-auto", "-hide", "-shutdown" },
            "Invalid Parameter argument -f\nFile Not Found : missing.imx\n" },
        { "validation failure", { "-f:empty-output.imx", "-auto", "-shutdown" },
            "Please specify an Output name\n" },
        { "validation failure with -hide", { "-hide", "-f:empty-output.imx", "-auto" },
            "Please specify an Output name\n"
            "brindlecast: no display to show the window on; convert without one with "
            "-f:PROJECT.imx -auto -shutdown or brindlecast-cli\n" },
        { "empty image list", { "-f:no-images.imx", "-auto", "-hide", "-shutdown" },
            "Please add Images.\n" },
        // An opened project is named by its absolute path.
        { "refused project", { "-f:refused.imx", "-auto", "-shutdown" },
            "Invalid File Format :\n" + folder.file("refused.imx") + "\n" },
        { "a million entries", { "-f:flood.imx", "-auto", "-hide", "-shutdown" },
            folder.file("flood.imx")
                + ": holds more than 65535 images; a project takes at most 65535\n" },
    };
    // no-images.imx keeps its output name and only lacks pictures. The pictures are then put back,
    // so empty-output.imx lacks only its output name and each project fails on a single check.
    const auto images = project.images;
    project.images.clear();
    writeProject("no-images.imx");
    project.images = images;
    project.outputName = "";
    writeProject("empty-output.imx");
    {
        // A root element with nothing inside, which the program refuses as an invalid format. Both
        // streams are in a block so they are closed and flushed before any program reads them.
        std::ofstream refused(folder / "refused.imx");
        refused << "<brindlecastproject></brindlecastproject>";
        // Unclosed image tags, each of which reads as an entry.
        std::ofstream flood(folder / "flood.imx");
        flood << "<brindlecastproject>\r\n<prgid>VAQ1000</prgid>\r\n<imagelist>\r\n";
        // One million unclosed image tags, well beyond the limit of 65535 that the expected
        // message names.
        for (int entry = 0; entry < 1'000'000; ++entry)
            flood << "<image>";
        flood << "</imagelist>\r\n</brindlecastproject>\r\n";
    }
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, folder.path(), kProgram);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.err, c.err) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
    // None of the refused starts may leave a movie behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "movie.swf"));
}

// A run that wrote error lines ends with 1, as brindlecast-cli's does.
TEST_F(UnattendedStart, ErrorLinesGiveExitStatusOne)
{
    // Adding a picture that does not exist makes both tools report an error line while still
    // running to the end.
    project.images.push_back(folder.file("gone.gif"));
    writeProject("p.imx");
    // The command-line tool runs first and the program second, so the movie file is overwritten.
    // Only the exit statuses and reports are compared, not the movies.
    const CliRun cli = runCli({ "convert", "p.imx" }, folder.path(), kCli);
    const CliRun run
        = runCli({ "-f:p.imx", "-auto", "-hide", "-shutdown" }, folder.path(), kProgram);
    EXPECT_EQ(cli.exitCode, 1) << cli.err;
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The same report, stamped in the same form in the same locale (the C locale's "%x"); only
    // brindlecast-cli takes its time from SOURCE_DATE_EPOCH.
    const std::regex stamp(R"(\d\d/\d\d/\d\d - )");
    EXPECT_EQ(std::regex_replace(run.out, stamp, "{date} - "),
        std::regex_replace(cli.out, stamp, "{date} - "));
    // The error line runs the code text straight into the missing picture's absolute path, with no
    // space between them.
    EXPECT_NE(
        run.out.find("ERROR:500 File Not Found." + folder.file("gone.gif")), std::string::npos)
        << run.out;
}

// cron jobs and ssh sessions carry a DISPLAY or WAYLAND_DISPLAY that leads nowhere: the
// unattended run falls back to the offscreen platform.
TEST_F(UnattendedStart, AStaleDisplayFallsBackToOffscreen)
{
    writeProject("p.imx");
    // One DISPLAY alone, one WAYLAND_DISPLAY alone, and one with both, each pointing at a display
    // that the test takes not to exist.
    const std::vector<std::pair<const char*, const char*>> stale[] = {
        { { "DISPLAY", ":97" } },
        { { "WAYLAND_DISPLAY", "wayland-97" } },
        { { "DISPLAY", ":97" }, { "WAYLAND_DISPLAY", "wayland-97" } },
    };
    for (const auto& variables : stale) {
        // The variables are set only for this one run and removed right after it, so each set of
        // variables starts from the display-free state that SetUp left.
        for (const auto& [name, value] : variables)
            setenv(name, value, 1);
        const CliRun run
            = runCli({ "-f:p.imx", "-auto", "-hide", "-shutdown" }, folder.path(), kProgram);
        for (const auto& [name, value] : variables)
            unsetenv(name);

        // The first variable's name labels each failure, which is enough to tell the first two
        // cases apart.
        EXPECT_EQ(run.exitCode, 0) << variables.front().first << ": " << run.err;
        EXPECT_EQ(run.err, "") << variables.front().first;
        EXPECT_NE(run.out.find(folder.file("movie.swf") + " has been created successfully."),
            std::string::npos)
            << run.out;
        // remove returns true only if the file existed, so every pass has to create the movie
        // afresh.
        EXPECT_TRUE(std::filesystem::remove(folder / "movie.swf")) << variables.front().first;
    }
}

TEST_F(UnattendedStart, AnInteractiveStartSaysThereIsNoDisplay)
{
    writeProject("p.imx");
    // None of these argument lists asks for both a project and -auto, so every start is
    // interactive. Each must end with status 0 and a message that there is no display.
    for (const auto& arguments : std::vector<std::vector<std::string>> {
             {}, { "-auto" }, { "-f:p.imx" }, { "-hide", "-shutdown" } }) {
        const CliRun run = runCli(arguments, folder.path(), kProgram);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err,
            "brindlecast: no display to show the window on; convert without one with "
            "-f:PROJECT.imx -auto -shutdown or brindlecast-cli\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "movie.swf"));
}

} // namespace
