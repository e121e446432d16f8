// What brindlecast-cli's commands do with hostile or careless input beyond the pictures
// themselves: files that are no regular files, output names without a file, movie names that
// meet within a run or go through other folders, standard output that cannot be written, an
// unusable clock, JPEG names other than ".jpg", and a GIF whose information must not cost its
// rasters.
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

    // A FIFO opened for reading blocks until some writer appears. A command that opens it without
    // checking its type therefore hangs until kPatience ends it. The path is returned even when
    // mkfifo fails, with the failure recorded by the expectation.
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

    // make, split and info refuse with exit status 1 and "cannot open the file". convert refuses
    // with exit status 2 and the quoted path. Each row matches only the end of the message, so the
    // folder needs no substitution.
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
                // The link gives a device an ordinary-looking .imx name, and reading /dev/zero
                // never ends. Only a type check made on the link's target ends this run in time.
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

    // Each row runs in its own folder. Because ASSERT_TRUE returns from the test, a hang or crash
    // in one row skips the rows after it.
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
        // The picture is written once in the scratch root, and its absolute path serves every row,
        // each of which runs in its own work folder.
        const std::string picture = writeGoodGif(scratch / "a.gif", 8, 6);
        // "sub/.." resolves to the work folder itself, and "sub/.swf" has an extension without a
        // stem. kLongestName is 251 + 4 = 255 bytes, the usual limit for one name on Linux file
        // systems.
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
            // The name given is "work <row>/sub" relative to the scratch root, so sub sits inside
            // this row's work folder, where the relative outputs point.
            scratch.makeFolder(fs::relative(work / "sub", scratch.path()).string());

            const CliOutcome run = runCli(
                { .arguments = { "make", "-o", row.output, picture }, .workingFolder = work });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, row.accepted ? 0 : 2) << run.describe();
            // An accepted name must leave exactly one file in sub. A refused one must leave sub
            // empty, which shows the refusal came before any write.
            const std::vector<std::string> written = ScratchFolder::listing(work / "sub");
            if (row.accepted) {
                ASSERT_EQ(written.size(), 1u) << run.describe();
                // Reading the movie back with swfread checks that a whole movie was written under
                // that name, not just a file.
                EXPECT_TRUE(swfread::readSwfFile(work / "sub" / written.front()));
            } else {
                EXPECT_EQ(written, std::vector<std::string> {});
                EXPECT_NE(run.err.find("--output needs a file name"), std::string::npos)
                    << run.describe();
            }
        }
    }

    // A project file may hold any output; the modes that write one movie refuse one without a
    // file name as the window does, before anything is read or written.
    TEST(CommandLine, ProjectOutputsWithoutAFileAreRefusedBeforeTheRun)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "a.gif", 8, 6);
        // The runs work in out, so "." and the relative outputs point there; the project file is
        // kept outside it.
        const fs::path out = scratch.makeFolder("out");
        const struct {
            const char* name;
            std::string output;
            int mode;
        } rows[] = {
            { "a folder with a slash", out.string() + "/", 0 },
            { "the current folder", ".", 0 },
            { "the parent folder", out.string() + "/..", 0 },
            { "an extension alone", out.string() + "/.swf", 0 },
            { "a folder, library", out.string() + "/", 2 },
            { "nothing, library", "", 2 },
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // Every row rewrites the same p.imx in the scratch root. out stays empty unless the
            // run itself writes there.
            const fs::path project
                = writeProject(scratch / "p.imx", makeProject({ picture }, row.output, row.mode));

            const CliOutcome run
                = runCli({ .arguments = { "convert", project.string() }, .workingFolder = out });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 2) << run.describe();
            EXPECT_EQ(run.out, "");
            // Standard error is compared exactly: the refusal is the only thing the run may say.
            EXPECT_EQ(run.err, "brindlecast-cli: Please specify an Output name\n");
            EXPECT_EQ(ScratchFolder::listing(out), std::vector<std::string> {});
        }
    }

    struct MovieNameRow {
        const char* name;
        // Makes the pictures in the folder and gives make's options and images.
        std::function<std::vector<std::string>(const fs::path& folder)> arguments;
        // Without the stamp; "{folder}" stands for the folder.
        std::vector<std::string> report;
        // Every movie written, with the picture it must show.
        std::vector<std::pair<std::string, std::string>> movies;
    };

    const MovieNameRow kMovieNameRows[] = {
        { "a GIF and a JPEG of one name",
            [](const fs::path& folder) {
                // Both pictures would be named irix.swf. The GIF, listed first, keeps the name,
                // and the JPEG gets irix_2.swf.
                return std::vector<std::string> { "-m", "each",
                    writeGoodGif(folder / "irix.gif", 8, 6),
                    writeGoodJpeg(folder / "irix.jpg", 10, 6) };
            },
            { "{folder}/irix.swf has been created successfully.",
                "{folder}/irix_2.swf has been created successfully." },
            { { "irix.swf", "gif 8x6" }, { "irix_2.swf", "jpeg 10x6" } } },
        { "frame 1 of c.gif and a file c_F1.gif",
            [](const fs::path& folder) {
                // c.gif has two frames, so one movie per picture yields c_F1.swf and c_F2.swf.
                // c_F1.gif would then take the c_F1.swf already written in this run, so it gets
                // c_F1_2.swf.
                return std::vector<std::string> { "-m", "each",
                    writeGoodGif(folder / "c.gif", 8, 6, 2),
                    writeGoodGif(folder / "c_F1.gif", 12, 6) };
            },
            { "{folder}/c_F1.swf has been created successfully.",
                "{folder}/c_F2.swf has been created successfully.",
                "{folder}/c_F1_2.swf has been created successfully." },
            { { "c_F1.swf", "gif 8x6" }, { "c_F2.swf", "gif 8x6" },
                { "c_F1_2.swf", "gif 12x6" } } },
        { "one picture listed twice, and a third name through another path",
            [](const fs::path& folder) {
                const std::string jpeg = writeGoodJpeg(folder / "photo.jpg", 10, 6);
                fs::create_directory(folder / "sub");
                // The second listing of photo.jpg gets photo_2.swf. photo.jpeg through sub/.. does
                // not exist and is reported by its normal-form path. photo_2.gif finds its own
                // name taken and gets photo_2_2.swf.
                return std::vector<std::string> { "-m", "each", jpeg, jpeg,
                    (folder / "sub" / ".." / "photo.jpeg").string(),
                    writeGoodGif(folder / "photo_2.gif", 14, 6) };
            },
            { "{folder}/photo.swf has been created successfully.",
                "{folder}/photo_2.swf has been created successfully.",
                "ERROR:500 File Not Found.{folder}/photo.jpeg",
                "{folder}/photo_2_2.swf has been created successfully." },
            { { "photo.swf", "jpeg 10x6" }, { "photo_2.swf", "jpeg 10x6" },
                { "photo_2_2.swf", "gif 14x6" } } },
        { "a movie of an earlier run is replaced",
            [](const fs::path& folder) {
                // A movie left by an earlier run does not count as a clash: old.gif writes over it
                // without a suffix.
                testsupport::writeFile(folder / "old.swf", "an earlier movie");
                return std::vector<std::string> { "-m", "each",
                    writeGoodGif(folder / "old.gif", 8, 6) };
            },
            { "{folder}/old.swf has been created successfully." }, { { "old.swf", "gif 8x6" } } },
        // Paths in the report are in normal form, and name the file written.
        { "an output through a parent folder",
            [](const fs::path& folder) {
                fs::create_directory(folder / "sub");
                // The output names sub/.., so the movie lands in the folder itself, and the report
                // names it without the detour.
                return std::vector<std::string> { "-o", (folder / "sub" / ".." / "m.swf").string(),
                    writeGoodGif(folder / "a.gif", 8, 6) };
            },
            { "{folder}/m.swf has been created successfully." }, { { "m.swf", "gif 8x6" } } },
        { "a relative output through the current folder",
            [](const fs::path& folder) {
                fs::create_directory(folder / "sub");
                // The relative output is resolved against the working folder and reported as an
                // absolute path in normal form.
                return std::vector<std::string> { "-o", "./sub/./../m.swf",
                    writeGoodGif(folder / "a.gif", 8, 6) };
            },
            { "{folder}/m.swf has been created successfully." }, { { "m.swf", "gif 8x6" } } },
        { "pictures through a parent folder, one movie per picture",
            [](const fs::path& folder) {
                fs::create_directory(folder / "sub");
                writeGoodGif(folder / "a.gif", 8, 6);
                // The picture given relative to the working folder makes a.swf. The missing one
                // goes through sub/.. and its error line names {folder}/gone.gif.
                return std::vector<std::string> { "-m", "each", "sub/../a.gif",
                    (folder / "sub" / ".." / "gone.gif").string() };
            },
            { "{folder}/a.swf has been created successfully.",
                "ERROR:500 File Not Found.{folder}/gone.gif" },
            { { "a.swf", "gif 8x6" } } },
    };

    TEST(CommandLine, MoviesAreNamedInNormalFormAndNeverReplaceOneOfTheSameRun)
    {
        ScratchFolder scratch;
        for (const MovieNameRow& row : kMovieNameRows) {
            SCOPED_TRACE(row.name);
            const fs::path folder = scratch.makeFolder(row.name);
            // The row gives only make's options and images; "make" leads them so arguments.at(1)
            // is the first option.
            std::vector<std::string> arguments = { "make" };
            for (const std::string& argument : row.arguments(folder))
                arguments.push_back(argument);

            // The row's folder is the working folder, so the relative names resolve inside it.
            const CliOutcome run = runCli({ .arguments = arguments, .workingFolder = folder });

            ASSERT_TRUE(run.exited) << run.describe();
            std::vector<std::string> report;
            bool errors = false;
            for (const std::string& line : row.report) {
                std::string text = line;
                // Only the first "{folder}" of a line is replaced, 8 being its length, and each
                // line in the rows holds exactly one.
                text.replace(text.find("{folder}"), 8, folder.string());
                // Any ERROR line in the expected report means the run must end with exit status 1;
                // otherwise 0.
                errors = errors || text.rfind("ERROR", 0) == 0;
                // One movie per picture stamps its movies with date and time.
                const bool timed = text.rfind("ERROR", 0) != 0 && arguments.at(1) == "-m";
                report.push_back(std::string(timed ? kDateTimeStamp : kDateStamp) + " - " + text);
            }
            EXPECT_EQ(run.outLines(), report) << run.describe();
            EXPECT_EQ(run.exitStatus, errors ? 1 : 0) << run.describe();
            // picturesPerFrame must give exactly one entry, so each movie has one frame showing
            // that picture. For example, c_F2.swf holds "gif 8x6", the second frame of c.gif.
            for (const auto& [movie, picture] : row.movies) {
                const auto read = swfread::readSwfFile(folder / movie);
                ASSERT_TRUE(read) << movie << ": " << read.error().detail;
                EXPECT_EQ(picturesPerFrame(read.value()), std::vector<std::string> { picture })
                    << movie;
            }
        }
    }

    // A full disk or a closed pipe (`| head -1`) as standard output: the work is done all the
    // same, and the lost output is said on standard error with exit status 1.
    TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "walk.gif", 8, 6, 2);
        const std::string movie = (scratch / "movie.swf").string();
        // The movie is made with normal output first, so that render has an input; the assertion
        // ends the test if this setup fails.
        ASSERT_EQ(runCli({ .arguments = { "make", "-o", movie, picture } }).exitStatus, 0);
        const std::string project = writeProject(
            scratch / "p.imx", makeProject({ picture }, (scratch / "project.swf").string()))
                                        .string();
        // lastWritten is the file a command writes last: frame 2 of the two-frame walk.gif for
        // split and frame-2.png for render.
        struct OutputRow {
            const char* name;
            std::string program;
            std::vector<std::string> arguments;
            fs::path lastWritten; // empty: the command writes no file
        };
        const OutputRow rows[] = {
            { "info", "brindlecast-cli", { "info", picture }, {} },
            { "split", "brindlecast-cli",
                { "split", picture, "--out", (scratch / "frames").string() },
                scratch / "frames/walk_F2.gif" },
            { "make", "brindlecast-cli", { "make", "-o", (scratch / "made.swf").string(), picture },
                scratch / "made.swf" },
            { "convert", "brindlecast-cli", { "convert", project }, scratch / "project.swf" },
            { "render", "brindlecast-cli",
                { "render", movie, "--out", (scratch / "renders").string() },
                scratch / "renders/frame-2.png" },
            { "unattended program", "brindlecast",
                { "-f:" + project, "-auto", "-hide", "-shutdown" }, scratch / "project.swf" },
        };
        // Every row runs twice, first with /dev/full as standard output, then with a pipe whose
        // reading end is closed.
        for (const bool closedPipe : { false, true }) {
            for (const OutputRow& row : rows) {
                SCOPED_TRACE(
                    std::string(row.name) + (closedPipe ? ", closed pipe" : ", full disk"));
                // The file is removed before the run, so finding it afterwards proves this run
                // wrote it even though its standard output failed.
                if (!row.lastWritten.empty())
                    fs::remove(row.lastWritten);
                // The display variables are set to empty and XDG_CONFIG_HOME points into the
                // scratch folder, so the windowed program finds no display and keeps any
                // configuration under the scratch folder.
                const CliOutcome run = runCli({ .arguments = row.arguments,
                    .environment = { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                        "XDG_CONFIG_HOME=" + (scratch / "config").string() },
                    .outputToFullDisk = !closedPipe,
                    .outputToClosedPipe = closedPipe,
                    .program = row.program });

                ASSERT_TRUE(run.exited) << run.describe();
                // The work is still done, but the run must end with exit status 1 and say on
                // standard error that standard output was lost.
                EXPECT_EQ(run.exitStatus, 1) << run.describe();
                EXPECT_NE(run.err.find("could not write to standard output"), std::string::npos)
                    << run.describe();
                if (!row.lastWritten.empty())
                    EXPECT_TRUE(fs::is_regular_file(row.lastWritten)) << run.describe();
            }
        }
    }

    TEST(CommandLine, UnusableSourceDateEpochIsIgnoredWithAWarning)
    {
        ScratchFolder scratch;
        const std::string picture = writeGoodGif(scratch / "a.gif", 8, 6);
        // The values are a word, a number with trailing text, a negative, a number past 64 bits,
        // the largest 64-bit value and exponent notation; each replaces the fixed epoch in the
        // child's environment.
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
            // The line must not carry the fixed epoch's date, nor a zero day from a broken
            // conversion.
            EXPECT_EQ(line.find(kDateStamp), std::string::npos) << line;
            EXPECT_EQ(line.find("/00/"), std::string::npos) << line;
            // A date stamp such as "11/14/23" is 8 characters, so the rest must be the usual
            // success line.
            EXPECT_EQ(line.substr(8), " - " + movie + " has been created successfully.");
        }
    }

    // make takes the JPEG extensions cameras and other programs use, as projects do (see the
    // bad input matrix).
    TEST(CommandLine, MakeTakesEveryCommonJpegExtension)
    {
        ScratchFolder scratch;
        std::vector<std::string> pictures;
        int width = 10;
        // The extensions differ in spelling and case. Widths 10 to 13 tell the pictures apart, so
        // the expected list also checks their order.
        for (const char* name : { "a.jpeg", "b.JPE", "c.jfif", "d.Jpg" })
            pictures.push_back(writeGoodJpeg(scratch / name, width++, 6));
        const std::string movie = (scratch / "m.swf").string();
        std::vector<std::string> arguments = { "make", "-o", movie };
        arguments.insert(arguments.end(), pictures.begin(), pictures.end());

        const CliOutcome run = runCli({ .arguments = arguments });

        ASSERT_TRUE(run.exited) << run.describe();
        EXPECT_EQ(run.exitStatus, 0) << run.describe();
        const auto read = swfread::readSwfFile(movie);
        ASSERT_TRUE(read) << read.error().detail;
        EXPECT_EQ(picturesPerFrame(read.value()),
            (std::vector<std::string> { "jpeg 10x6", "jpeg 11x6", "jpeg 12x6", "jpeg 13x6" }));
    }

    // None of the information values needs a raster: a GIF of large frames is described without
    // decoding one (a frame would take 32 MiB).
    TEST(CommandLine, InfoReadsLargeGifFramesWithoutDecodingThem)
    {
        ScratchFolder scratch;
        const fs::path large = scratch / "large.gif";
        // One 8192 x 4096 frame is 33554432 bytes at one byte per pixel, which is the 32 MiB a
        // decoded frame would take.
        fixtures::writeGif(large, fixtures::GifFixture::animation(8192, 4096, 2, 2));
        const std::string small = writeGoodGif(scratch / "small.gif", 8, 4, 2);

        const CliOutcome run = runCli({ .arguments = { "info", large.string() } });
        // The small GIF's run is the baseline: its peak counts the program's and the sanitizers'
        // fixed memory.
        const CliOutcome base = runCli({ .arguments = { "info", small } });

        ASSERT_TRUE(run.exited) << run.describe();
        EXPECT_EQ(run.exitStatus, 0) << run.describe();
        // The information must still give the true width, and below, the extra peak must stay
        // under 8 MiB, a quarter of one decoded frame.
        EXPECT_NE(run.out.find("Width: 8192"), std::string::npos) << run.describe();
        // Compared with a small GIF's, so that the sanitizers' own memory does not count.
        EXPECT_LT(run.peakKiB - base.peakKiB, 8 * 1024) << run.describe() << base.describe();
    }

} // namespace
} // namespace brindlecast::reliability
