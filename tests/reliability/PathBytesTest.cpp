// File names are bytes: a picture, project or output whose name is not valid UTF-8 converts in
// the unattended program as in brindlecast-cli, and every file is written under the exact bytes
// of its name.
#include "CliProcess.h"
#include "ProjectFiles.h"
#include "SampleImages.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;

    const std::string kPicture = "pic\xff\xfe.gif";
    const std::string kProject = "pr\xe9sentation.imx"; // Latin-1, as older systems wrote
    const std::string kOutput = "out\xff";

    struct BytesRow {
        const char* name;
        std::string program;
        std::vector<std::string> (*arguments)(const fs::path& project);
    };

    const BytesRow kRows[] = {
        { "brindlecast-cli convert", "brindlecast-cli",
            [](const fs::path& project) {
                return std::vector<std::string> { "convert", project.string() };
            } },
        { "unattended program", "brindlecast",
            [](const fs::path& project) {
                return std::vector<std::string> { "-f:" + project.string(), "-auto", "-hide",
                    "-shutdown" };
            } },
    };

    TEST(PathBytes, NamesThatAreNotUtf8ConvertUnderTheirOwnBytes)
    {
        ScratchFolder scratch;
        for (const BytesRow& row : kRows) {
            for (const int mode : { 0, 1, 2 }) {
                SCOPED_TRACE(std::string(row.name) + ", mode " + std::to_string(mode));
                const fs::path folder
                    = scratch.makeFolder(std::string(row.name) + " " + std::to_string(mode));
                const std::string picture = writeGoodGif(folder / kPicture, 12, 10, 1);
                const fs::path project
                    = writeProject(folder / kProject, makeProject({ picture }, kOutput, mode));
                const fs::path movie
                    = mode == 1 ? folder / "pic\xff\xfe.swf" : folder / "out\xff.swf";

                const CliOutcome run = runCli({ .arguments = row.arguments(project),
                    // A user's UTF-8 locale, in which such names cannot be read as text.
                    .environment = { "LC_ALL=C.UTF-8", "DISPLAY=", "WAYLAND_DISPLAY=",
                        "QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=" + (folder / "config").string() },
                    .program = row.program });

                EXPECT_TRUE(run.exited) << run.describe();
                EXPECT_EQ(run.exitStatus, 0) << run.describe();
                const auto lines = run.outLines();
                EXPECT_EQ(lines.size(), 1u) << run.describe();
                const std::string created
                    = " - " + movie.string() + " has been created successfully.";
                EXPECT_TRUE(!lines.empty() && lines.back().ends_with(created)) << run.describe();
                EXPECT_TRUE(fs::is_regular_file(movie)) << run.describe();
                // Nothing under a name the bytes were turned into.
                for (const std::string& entry : ScratchFolder::listing(folder))
                    EXPECT_EQ(entry.find("\xef\xbf\xbd"), std::string::npos) << entry;
            }
        }
    }

    TEST(PathBytes, RenderAndSplitKeepTheBytesOfTheirNames)
    {
        ScratchFolder scratch;
        const fs::path folder = scratch.makeFolder("work");
        const std::string walk = writeGoodGif(folder / "w\xe4lk.gif", 12, 10, 2);
        const CliOutcome split = runCli({ .arguments = { "split", walk } });
        EXPECT_EQ(split.exitStatus, 0) << split.describe();
        EXPECT_TRUE(fs::is_regular_file(folder / "w\xe4lk_F2.gif")) << split.describe();

        const fs::path movie = folder / "m\xe4.swf";
        const CliOutcome made = runCli({ .arguments = { "make", "-o", movie.string(), walk } });
        ASSERT_EQ(made.exitStatus, 0) << made.describe();
        const CliOutcome render = runCli({ .arguments
            = { "render", movie.string(), "--out", (folder / "fr\xe4mes").string() } });
        EXPECT_EQ(render.exitStatus, 0) << render.describe();
        EXPECT_TRUE(fs::is_regular_file(folder / "fr\xe4mes/frame-2.png")) << render.describe();
    }

    // A line feed in a name neither splits the line that shows it nor forges another: every
    // program shows it as "\n".
    TEST(PathBytes, ControlCharactersInNamesStayOnTheirLines)
    {
        ScratchFolder scratch;
        const fs::path folder = scratch.makeFolder("work");
        const std::string picture = writeGoodGif(folder / "a\nb.gif", 12, 10, 2);
        const fs::path movie = folder / "a\nb.swf";
        const fs::path project
            = writeProject(folder / "p.imx", makeProject({ picture }, movie.string()));
        const CliOutcome made = runCli({ .arguments = { "make", "-o", movie.string(), picture } });
        ASSERT_EQ(made.exitStatus, 0) << made.describe();
        ASSERT_EQ(made.outLines().size(), 1u) << made.describe();

        const BytesRow rows[] = {
            { "make", "brindlecast-cli",
                [](const fs::path& p) {
                    return std::vector<std::string> { "make", "-m", "each",
                        (p.parent_path() / "a\nb.gif").string() };
                } },
            { "info", "brindlecast-cli",
                [](const fs::path& p) {
                    return std::vector<std::string> { "info",
                        (p.parent_path() / "a\nb.gif").string() };
                } },
            { "split", "brindlecast-cli",
                [](const fs::path& p) {
                    return std::vector<std::string> { "split",
                        (p.parent_path() / "a\nb.gif").string(), "--out",
                        (p.parent_path() / "a\nb frames").string() };
                } },
            { "render", "brindlecast-cli",
                [](const fs::path& p) {
                    return std::vector<std::string> { "render",
                        (p.parent_path() / "a\nb.swf").string(), "--out",
                        (p.parent_path() / "a\nb renders").string() };
                } },
            { "unattended program", "brindlecast",
                [](const fs::path& p) {
                    return std::vector<std::string> { "-f:" + p.string(), "-auto", "-hide",
                        "-shutdown" };
                } },
        };
        for (const BytesRow& row : rows) {
            SCOPED_TRACE(row.name);
            const CliOutcome run = runCli({ .arguments = row.arguments(project),
                .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                    "XDG_CONFIG_HOME=" + (folder / "config").string() },
                .program = row.program });

            EXPECT_EQ(run.exitStatus, 0) << run.describe();
            EXPECT_NE(run.out.find("a\\nb"), std::string::npos) << run.describe();
            for (const std::string& line : run.outLines())
                EXPECT_NE(line.rfind("b", 0), 0u) << "a line cut at the name's line feed\n"
                                                  << run.describe();
        }
    }

} // namespace
} // namespace brindlecast::reliability
