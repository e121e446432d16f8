// What brindlecast-cli's commands do with hostile or careless input beyond the pictures
// themselves: files that are no regular files, output names without a file, standard output
// that cannot be written, an unusable clock, JPEG names other than ".jpg", and a GIF whose
// information must not cost its rasters.
#include "CliProcess.h"
#include "GifFixture.h"
#include "MoviePictures.h"
#include "ProjectFiles.h"
#include "SampleImages.h"
#include "ScratchFolder.h"
#include "swfread/SwfMovie.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;

    // Far beyond what a refusal takes; a command that waits on a pipe runs into it.
    constexpr std::chrono::seconds kPatience { 30 };

    std::string makePipe(const fs::path& path)
    {
        EXPECT_EQ(mkfifo(path.c_str(), 0666), 0);
        return path.string();
    }

    struct NonRegularRow {
        const char* name;
        // Makes the odd file in the folder and gives the command's arguments.
        std::function<std::vector<std::string>(const fs::path& folder)> arguments;
        int exitStatus;
        std::string message; // on standard error
    };

    const NonRegularRow kNonRegularRows[] = {
        { "make with a pipe named .gif",
            [](const fs::path& folder) {
                return std::vector<std::string> { "make", "-o", (folder / "m.swf").string(),
                    makePipe(folder / "pipe.gif") };
            },
            1, "pipe.gif: cannot open the file: it is not a regular file" },
        { "split of a pipe",
            [](const fs::path& folder) {
                return std::vector<std::string> { "split", makePipe(folder / "pipe.gif") };
            },
            1, "pipe.gif: cannot open the file: it is not a regular file" },
        { "info of a pipe named .jpg",
            [](const fs::path& folder) {
                return std::vector<std::string> { "info", makePipe(folder / "pipe.jpg") };
            },
            1, "pipe.jpg: cannot open the file: it is not a regular file" },
        { "convert of a pipe named .imx",
            [](const fs::path& folder) {
                return std::vector<std::string> { "convert", makePipe(folder / "pipe.imx") };
            },
            2, "pipe.imx\": it is not a regular file" },
        { "convert of an endless device named .imx",
            [](const fs::path& folder) {
                fs::create_symlink("/dev/zero", folder / "zeros.imx");
                return std::vector<std::string> { "convert", (folder / "zeros.imx").string() };
            },
            2, "zeros.imx\": it is not a regular file" },
        { "convert of a folder named .imx",
            [](const fs::path& folder) {
                fs::create_directory(folder / "folder.imx");
                return std::vector<std::string> { "convert", (folder / "folder.imx").string() };
            },
            2, "folder.imx\": it is a folder" },
    };

    TEST(CommandLine, FilesThatAreNoRegularFilesAreRefusedAtOnce)
    {
        ScratchFolder scratch;
        for (const NonRegularRow& row : kNonRegularRows) {
            SCOPED_TRACE(row.name);
            const fs::path folder = scratch.makeFolder(row.name);
            CliProcess process({ .arguments = row.arguments(folder) });
            const CliOutcome run = process.wait(kPatience);

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, row.exitStatus) << run.describe();
            EXPECT_NE(run.err.find(row.message), std::string::npos) << run.describe();
        }
    }

    struct OutputNameRow {
        const char* name;
        std::string output; // relative to the working folder
        bool accepted;
    };

    // The longest name a folder entry may have.
    const std::string kLongestName = std::string(251, 'n') + ".swf";

    TEST(CommandLine, OutputNamesWithoutAFileAreRefusedAndLongOnesWork)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "a.gif", 8, 6);
        const OutputNameRow rows[] = {
            { "a folder with a slash", "sub/", false },
            { "the current folder", ".", false },
            { "the parent folder", "sub/..", false },
            { "an extension alone", "sub/.swf", false },
            { "a 255-byte name", "sub/" + kLongestName, true },
            { "a 240-byte name without extension", "sub/" + std::string(240, 'm'), true },
        };
        for (const OutputNameRow& row : rows) {
            SCOPED_TRACE(row.name);
            const fs::path work = scratch.makeFolder(std::string("work ") + row.name);
            scratch.makeFolder(fs::relative(work / "sub", scratch.path()).string());

            const CliOutcome run = runCli(
                { .arguments = { "make", "-o", row.output, picture }, .workingFolder = work });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, row.accepted ? 0 : 2) << run.describe();
            const std::vector<std::string> written = ScratchFolder::listing(work / "sub");
            if (row.accepted) {
                ASSERT_EQ(written.size(), 1u) << run.describe();
                EXPECT_TRUE(swfread::readSwfFile(work / "sub" / written.front()));
            } else {
                EXPECT_EQ(written, std::vector<std::string> {});
                EXPECT_NE(run.err.find("--output needs a file name"), std::string::npos)
                    << run.describe();
            }
        }
    }

    TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "walk.gif", 8, 6, 2);
        const std::string out = scratch.makeFolder("frames").string();
        const std::vector<std::vector<std::string>> commands = {
            { "info", picture },
            { "split", picture, "--out", out },
            { "make", "-o", (scratch / "movie.swf").string(), picture },
        };
        for (const auto& arguments : commands) {
            SCOPED_TRACE(arguments.front());
            const CliOutcome run = runCli({ .arguments = arguments, .outputToFullDisk = true });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 1) << run.describe();
            EXPECT_NE(run.err.find("could not write to standard output"), std::string::npos)
                << run.describe();
        }
    }

    TEST(CommandLine, UnusableSourceDateEpochIsIgnoredWithAWarning)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "a.gif", 8, 6);
        for (const std::string value :
            { "soon", "12x", "-5", "99999999999999999999", "9223372036854775807", "1e9" }) {
            SCOPED_TRACE(value);
            const std::string movie = (scratch / "m.swf").string();
            const CliOutcome run = runCli({ .arguments = { "make", "-o", movie, picture },
                .environment = { "SOURCE_DATE_EPOCH=" + value } });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 0) << run.describe();
            EXPECT_NE(
                run.err.find("warning: SOURCE_DATE_EPOCH \"" + value + "\""), std::string::npos)
                << run.describe();
            // Stamped with the current date: a real one, not a fixed or broken one.
            const std::string line = run.outLines().at(0);
            EXPECT_EQ(line.find(kDateStamp), std::string::npos) << line;
            EXPECT_EQ(line.find("/00/"), std::string::npos) << line;
            EXPECT_EQ(line.substr(8), " - " + movie + " has been created successfully.");
        }
    }

    // make takes the JPEG extensions cameras and other programs use; projects do not (see the
    // bad input matrix).
    TEST(CommandLine, MakeTakesEveryCommonJpegExtension)
    {
        ScratchFolder scratch;
        std::vector<std::string> pictures;
        int width = 10;
        for (const char* name : { "a.jpeg", "b.JPE", "c.jfif", "d.Jpg" })
            pictures.push_back(writeGoodJpeg(scratch / name, width++, 6));
        const std::string movie = (scratch / "m.swf").string();
        std::vector<std::string> arguments = { "make", "-o", movie };
        arguments.insert(arguments.end(), pictures.begin(), pictures.end());

        const CliOutcome run = runCli({ .arguments = arguments });

        ASSERT_TRUE(run.exited) << run.describe();
        EXPECT_EQ(run.exitStatus, 0) << run.describe();
        const auto read = swfread::readSwfFile(movie);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(picturesPerFrame(read.value()),
            (std::vector<std::string> { "jpeg 10x6", "jpeg 11x6", "jpeg 12x6", "jpeg 13x6" }));
    }

    // None of the information values needs a raster: a GIF of large frames is described without
    // decoding one (a frame would take 32 MiB).
    TEST(CommandLine, InfoReadsLargeGifFramesWithoutDecodingThem)
    {
        ScratchFolder scratch;
        const fs::path large = scratch / "large.gif";
        fixtures::writeGif(large, fixtures::GifFixture::animation(8192, 4096, 2, 2));
        const std::string small = writeGoodGif(scratch / "small.gif", 8, 4, 2);

        const CliOutcome run = runCli({ .arguments = { "info", large.string() } });
        const CliOutcome base = runCli({ .arguments = { "info", small } });

        ASSERT_TRUE(run.exited) << run.describe();
        EXPECT_EQ(run.exitStatus, 0) << run.describe();
        EXPECT_NE(run.out.find("Width: 8192"), std::string::npos) << run.describe();
        // Compared with a small GIF's, so that the sanitizers' own memory does not count.
        EXPECT_LT(run.peakKiB - base.peakKiB, 8 * 1024) << run.describe() << base.describe();
    }

} // namespace
} // namespace brindlecast::reliability
