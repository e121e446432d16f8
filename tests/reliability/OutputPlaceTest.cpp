// A saved project's bare or relative output goes beside the project file, wherever the command
// runs from, in brindlecast-cli convert and in the program's unattended run, for a user who may
// not write the program's folder.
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

    struct PlaceRow {
        const char* output;
        const char* movie; // relative to the project's folder
    };

    const PlaceRow kPlaces[] = {
        { "movie.swf", "movie.swf" },
        { "movie", "movie.swf" },
        { "shows/movie", "shows/movie.swf" },
        { "./shows/../movie.gif", "movie.swf" },
        { "../beside/movie.swf", "../beside/movie.swf" },
    };

    TEST(OutputPlace, RelativeOutputGoesBesideTheProjectFile)
    {
        ScratchFolder scratch;
        const fs::path elsewhere = scratch.makeFolder("elsewhere");
        for (const bool program : { false, true }) {
            for (const PlaceRow& place : kPlaces) {
                SCOPED_TRACE(
                    std::string(program ? "unattended program" : "convert") + ", " + place.output);
                const fs::path folder = scratch.makeFolder(
                    std::string(program ? "program/" : "convert/") + place.output + "/project");
                scratch.makeFolder(fs::relative(folder / "shows", scratch.path()).string());
                scratch.makeFolder(fs::relative(folder / "../beside", scratch.path()).string());
                const std::string photo = writeGoodJpeg(folder / "photo.jpg", 20, 16);
                writeProject(folder / "p.imx", makeProject({ photo }, place.output));
                const CliCall call = program
                    ? CliCall { .arguments
                          = { "-f:" + (folder / "p.imx").string(), "-auto", "-hide", "-shutdown" },
                          .workingFolder = elsewhere,
                          .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                              "XDG_CONFIG_HOME=" + (scratch / "config").string() },
                          .program = "brindlecast" }
                    : CliCall { .arguments = { "convert", "p.imx" }, .workingFolder = folder };
                // convert is given the project by a relative name and runs in its folder; the
                // program runs elsewhere: neither the working folder nor the program's counts.
                const fs::path movie = (folder / place.movie).lexically_normal();

                const CliOutcome run = runCli(call);

                EXPECT_EQ(run.exitStatus, 0) << run.describe();
                const auto lines = run.outLines();
                EXPECT_TRUE(lines.size() == 1
                    && lines[0].ends_with(
                        " - " + movie.string() + " has been created successfully."))
                    << run.describe();
                EXPECT_TRUE(fs::is_regular_file(movie)) << run.describe();
                EXPECT_TRUE(ScratchFolder::listing(elsewhere).empty());
            }
        }
    }

} // namespace
} // namespace brindlecast::reliability
