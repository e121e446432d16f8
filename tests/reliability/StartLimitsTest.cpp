// Both programs started with very few file descriptors (a shell's ulimit -n): each command
// either does its work or ends with a message that says what is missing, never by a signal.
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

    // Standard input, output and error, and two more: where Qt's threads ran out before.
    constexpr std::uint64_t kTightLimits[] = { 4, 5, 8 };

#ifdef BRINDLECAST_SANITIZED
    // The sanitizers test memory through a pipe of their own and, without one, report errors
    // that are not there.
    constexpr std::uint64_t kSanitizerDescriptors = 4;
#else
    constexpr std::uint64_t kSanitizerDescriptors = 0;
#endif

    struct StartRow {
        const char* name;
        std::string program;
        std::vector<std::string> arguments; // {} stands for the folder, as the first argument
    };

    TEST(StartLimits, FewDescriptorsEndWithAMessageNeverASignal)
    {
        ScratchFolder scratch;
        const fs::path folder = scratch.makeFolder("work");
        // Large enough that Qt converts its frames on threads of its own.
        const std::string photo = writeGoodJpeg(folder / "photo.jpg", 1000, 800);
        const std::string walk = writeGoodGif(folder / "walk.gif", 40, 30, 3);
        writeProject(
            folder / "p.imx", makeProject({ photo, walk }, (folder / "movie.swf").string()));
        const CliOutcome made
            = runCli({ .arguments = { "make", "-o", (folder / "photo.swf").string(), photo } });
        ASSERT_EQ(made.exitStatus, 0) << made.describe();
        const std::string program = "-f:" + (folder / "p.imx").string();

        const StartRow rows[] = {
            { "render", "brindlecast-cli",
                { "render", (folder / "photo.swf").string(), "--out", (folder / "r").string() } },
            { "convert", "brindlecast-cli", { "convert", (folder / "p.imx").string() } },
            { "make", "brindlecast-cli",
                { "make", "-o", (folder / "made.swf").string(), photo, walk } },
            { "info", "brindlecast-cli", { "info", photo, walk } },
            { "split", "brindlecast-cli", { "split", walk, "--out", folder.string() } },
            { "unattended program", "brindlecast", { program, "-auto", "-hide", "-shutdown" } },
        };
        for (const std::uint64_t limit : kTightLimits) {
            for (const StartRow& row : rows) {
                SCOPED_TRACE(
                    std::string(row.name) + " with " + std::to_string(limit) + " descriptors");
                const CliOutcome run = runCli({ .arguments = row.arguments,
                    .descriptorLimit = limit + kSanitizerDescriptors,
                    .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                        "XDG_CONFIG_HOME=" + (folder / "config").string() },
                    .program = row.program });

                ASSERT_TRUE(run.exited) << run.describe();
                // Success, or a failure that says why.
                if (run.exitStatus != 0 || !run.err.empty())
                    EXPECT_TRUE(run.err.find("file descriptors") != std::string::npos
                        || run.err.find("Too many open files") != std::string::npos)
                        << run.describe();
            }
        }
    }

} // namespace
} // namespace brindlecast::reliability
