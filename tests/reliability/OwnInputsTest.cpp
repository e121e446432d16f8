// A run never writes over a file it reads, however the name it writes leads there: a movie over
// one of its pictures or its project file, a rendered frame over the movie drawn, a split frame
// over the GIF split. The file keeps its bytes, the write gets its error (ERROR:400 for a movie)
// and the cause, and the rest of the run goes on.
#include "CliProcess.h"
#include "ProjectFiles.h"
#include "SampleImages.h"
#include "ScratchFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;

    std::string refusedMovie(const fs::path& movie)
    {
        return std::string(kDateStamp) + " - ERROR:400 Could Not Write Movie." + movie.string();
    }

    std::string created(const fs::path& movie, const char* stamp)
    {
        return std::string(stamp) + " - " + movie.string() + " has been created successfully.";
    }

    // The lines without their date stamps, which the program takes from the real clock.
    std::vector<std::string> withoutStamps(std::vector<std::string> lines)
    {
        for (std::string& line : lines)
            line.erase(0, line.find(" - "));
        return lines;
    }

    // The program's unattended run of a project, as a script starts it without a display.
    CliCall unattended(const fs::path& project)
    {
        return { .arguments = { "-f:" + project.string(), "-auto", "-hide", "-shutdown" },
            .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                "XDG_CONFIG_HOME=" + (project.parent_path() / "config").string() },
            .program = "brindlecast" };
    }

    struct OwnFileRow {
        const char* name;
        // Makes the pictures, links and project in `folder` and gives the call.
        std::function<CliCall(const fs::path& folder)> prepare;
        const char* kept; // the file read, which must keep its bytes
        const char* refused; // the name the write was refused under
        const char* cause;
        // The report on standard output, given the folder; nothing for render and split.
        std::function<std::vector<std::string>(const fs::path& folder)> report;
        int exitStatus = 1;
    };

    // Pictures of every row: photo.jpg and walk.gif.
    void writePictures(const fs::path& folder)
    {
        writeGoodJpeg(folder / "photo.jpg", 40, 30);
        writeGoodGif(folder / "walk.gif", 20, 16, 2);
    }

    fs::path showProject(const fs::path& folder, const std::string& output, int mode = 0)
    {
        writePictures(folder);
        return writeProject(folder / "show.swf",
            makeProject(
                { (folder / "photo.jpg").string(), (folder / "walk.gif").string() }, output, mode));
    }

    std::vector<std::string> onlyRefused(const fs::path& movie)
    {
        return { refusedMovie(movie) };
    }

    const OwnFileRow kRows[] = {
        { "convert: the project show.swf with the output show",
            [](const fs::path& folder) {
                return CliCall { .arguments = { "convert", showProject(folder, "show").string() } };
            },
            "show.swf", "show.swf", "it is the project file",
            [](const fs::path& folder) { return onlyRefused(folder / "show.swf"); } },
        { "unattended program: the same project",
            [](const fs::path& folder) { return unattended(showProject(folder, "show")); },
            "show.swf", "show.swf", "it is the project file",
            [](const fs::path& folder) { return onlyRefused(folder / "show.swf"); } },
        { "convert: a library named the project by another spelling",
            [](const fs::path& folder) {
                return CliCall { .arguments
                    = { "convert", showProject(folder, "./sub/../show.swf", 2).string() } };
            },
            "show.swf", "show.swf", "it is the project file",
            [](const fs::path& folder) { return onlyRefused(folder / "show.swf"); } },
        { "convert: the user's own link from the output to a picture",
            [](const fs::path& folder) {
                const fs::path project = showProject(folder, "link");
                fs::rename(project, folder / "p.imx");
                fs::create_symlink("photo.jpg", folder / "link.swf");
                return CliCall { .arguments = { "convert", (folder / "p.imx").string() } };
            },
            "photo.jpg", "link.swf", "it is one of the pictures converted",
            [](const fs::path& folder) { return onlyRefused(folder / "link.swf"); } },
        { "make: a hard link from the output to a picture",
            [](const fs::path& folder) {
                writePictures(folder);
                fs::create_hard_link(folder / "walk.gif", folder / "same.swf");
                return CliCall { .arguments
                    = { "make", "-o", (folder / "same").string(), (folder / "photo.jpg").string(),
                        (folder / "walk.gif").string() } };
            },
            "walk.gif", "same.swf", "it is one of the pictures converted",
            [](const fs::path& folder) { return onlyRefused(folder / "same.swf"); } },
        { "convert: the output named as a listed file of another type",
            [](const fs::path& folder) {
                writePictures(folder);
                writeFile(folder / "clip.swf", "a listed file that is no picture");
                writeProject(folder / "p.imx",
                    makeProject({ (folder / "photo.jpg").string(), (folder / "clip.swf").string() },
                        (folder / "clip").string()));
                return CliCall { .arguments = { "convert", (folder / "p.imx").string() } };
            },
            "clip.swf", "clip.swf", "it is one of the pictures converted",
            [](const fs::path& folder) {
                return std::vector<std::string> { std::string(kDateStamp)
                        + " - WARNING: Unsupported image type skipped."
                        + (folder / "clip.swf").string(),
                    refusedMovie(folder / "clip.swf") };
            } },
        { "make, one movie each: only the picture whose movie is a link to another picture",
            [](const fs::path& folder) {
                writePictures(folder);
                fs::create_symlink("walk.gif", folder / "photo.swf");
                return CliCall { .arguments
                    = { "make", "-m", "each", (folder / "photo.jpg").string(),
                        (folder / "walk.gif").string() } };
            },
            "walk.gif", "photo.swf", "it is one of the pictures converted",
            [](const fs::path& folder) {
                return std::vector<std::string> { refusedMovie(folder / "photo.swf"),
                    created(folder / "walk_F1.swf", kDateTimeStamp),
                    created(folder / "walk_F2.swf", kDateTimeStamp) };
            } },
        { "render: the movie drawn named as the first frame",
            [](const fs::path& folder) {
                writePictures(folder);
                const CliOutcome made
                    = runCli({ .arguments = { "make", "-o", (folder / "frame-1").string(),
                                   (folder / "photo.jpg").string() } });
                EXPECT_EQ(made.exitStatus, 0) << made.describe();
                fs::rename(folder / "frame-1.swf", folder / "frame-1.png");
                return CliCall { .arguments
                    = { "render", (folder / "frame-1.png").string(), "--out", folder.string() } };
            },
            "frame-1.png", "frame-1.png", "it is the movie drawn",
            [](const fs::path&) { return std::vector<std::string> {}; } },
        { "split: the user's own link from a frame's name to the GIF",
            [](const fs::path& folder) {
                writePictures(folder);
                fs::create_directory(folder / "out");
                fs::permissions(folder / "out", fs::perms::all);
                fs::create_symlink(folder / "walk.gif", folder / "out/walk_F1.gif");
                return CliCall { .arguments = { "split", (folder / "walk.gif").string(), "--out",
                                     (folder / "out").string() } };
            },
            "walk.gif", "out/walk_F1.gif", "it is the GIF split",
            [](const fs::path&) { return std::vector<std::string> {}; } },
    };

    TEST(OwnInputs, NoWriteReplacesAFileTheRunReads)
    {
        ScratchFolder scratch;
        for (const OwnFileRow& row : kRows) {
            SCOPED_TRACE(row.name);
            const fs::path folder = scratch.makeFolder(row.name);
            const CliCall call = row.prepare(folder);
            const std::string before = readFile(folder / row.kept);

            const CliOutcome run = runCli(call);

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, row.exitStatus) << run.describe();
            EXPECT_EQ(withoutStamps(run.outLines()), withoutStamps(row.report(folder)))
                << run.describe();
            const std::string refusal = (folder / row.refused).string() + ": " + row.cause;
            EXPECT_NE(run.err.find(refusal), std::string::npos) << run.describe();
            EXPECT_TRUE(readFile(folder / row.kept) == before) << "the file read changed";
        }
    }

} // namespace
} // namespace brindlecast::reliability
