// Both programs started with very few file descriptors (a shell's ulimit -n) or threads (ulimit
// -u): each command either does its work or ends with a message that says what is missing,
// never by a signal and never by waiting for ever.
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

    // Every program and command at work on a photo large enough that Qt converts it on threads
    // of its own, and on a small animation.
    class StartLimits : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            folder = scratch.makeFolder("work");
            const std::string photo = writeGoodJpeg(folder / "photo.jpg", 1000, 800);
            const std::string walk = writeGoodGif(folder / "walk.gif", 40, 30, 3);
            writeProject(
                folder / "p.imx", makeProject({ photo, walk }, (folder / "movie.swf").string()));
            const CliOutcome made
                = runCli({ .arguments = { "make", "-o", (folder / "photo.swf").string(), photo } });
            ASSERT_EQ(made.exitStatus, 0) << made.describe();
            const std::string program = "-f:" + (folder / "p.imx").string();
            rows = {
                { "render", "brindlecast-cli",
                    { "render", (folder / "photo.swf").string(), "--out",
                        (folder / "r").string() } },
                { "convert", "brindlecast-cli", { "convert", (folder / "p.imx").string() } },
                { "make", "brindlecast-cli",
                    { "make", "-o", (folder / "made.swf").string(), photo, walk } },
                { "info", "brindlecast-cli", { "info", photo, walk } },
                { "split", "brindlecast-cli", { "split", walk, "--out", folder.string() } },
                { "unattended program", "brindlecast", { program, "-auto", "-hide", "-shutdown" } },
            };
        }

        // Without a display, with the settings in the test's folder.
        CliCall call(const StartRow& row) const
        {
            return { .arguments = row.arguments,
                .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                    "XDG_CONFIG_HOME=" + (folder / "config").string() },
                .program = row.program };
        }

        ScratchFolder scratch;
        fs::path folder;
        std::vector<StartRow> rows;
    };

    TEST_F(StartLimits, FewDescriptorsEndWithAMessageNeverASignal)
    {
        for (const std::uint64_t limit : kTightLimits) {
            for (const StartRow& row : rows) {
                SCOPED_TRACE(
                    std::string(row.name) + " with " + std::to_string(limit) + " descriptors");
                CliCall limited = call(row);
                limited.descriptorLimit = limit + kSanitizerDescriptors;
                const CliOutcome run = runCli(limited);

                ASSERT_TRUE(run.exited) << run.describe();
                // Success, or a failure that says why.
                if (run.exitStatus != 0 || !run.err.empty())
                    EXPECT_TRUE(run.err.find("file descriptors") != std::string::npos
                        || run.err.find("Too many open files") != std::string::npos)
                        << run.describe();
            }
        }
    }

    // A shell's ulimit -u of 1 or 2 leaves a normal user no thread, or one: the work runs on
    // the threads there are, or ends with a message that says so, never waiting for a thread
    // that was never made.
    TEST_F(StartLimits, FewThreadsEndWithTheWorkOrAMessageNeverAWait)
    {
        for (const std::uint64_t limit : { 1, 2 }) {
            for (const StartRow& row : rows) {
                SCOPED_TRACE(
                    std::string(row.name) + " with a process limit of " + std::to_string(limit));
                CliCall limited = call(row);
                limited.processLimit = limit;
                CliProcess process(limited);
                const CliOutcome run = process.wait(std::chrono::seconds(60));

                ASSERT_TRUE(run.exited) << run.describe();
                if (run.exitStatus != 0)
                    EXPECT_NE(run.err.find("thread"), std::string::npos) << run.describe();
            }
        }
    }

} // namespace
} // namespace brindlecast::reliability
