// Movies at the edges of what the format and the machine hold, made by brindlecast-cli make: a
// movie without area, more pictures than a movie has character ids, a link longer than the
// button's action holds, a run short of address space, and frames larger than the memory the
// compression threads may hold. Each run ends with its report and a movie that reads back.
#include "CliProcess.h"
#include "FileBytes.h"
#include "GifFixture.h"
#include "GifFixtureWriter.h"
#include "MoviePictures.h"
#include "SampleImages.h"
#include "ScratchFolder.h"
#include "WebpFixture.h"
#include "swfread/SwfMovie.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;
    using fixtures::GifFixture;
    using fixtures::GifFixtureFrame;

    constexpr std::uint64_t kMiB = std::uint64_t { 1 } << 20;

    std::string dated(const std::string& line)
    {
        return std::string(kDateStamp) + " - " + line;
    }

    std::string timed(const std::string& line)
    {
        return std::string(kDateTimeStamp) + " - " + line;
    }

    // A GIF whose logical screen is `width` x `height` (0 allowed) holding one 4 x 4 frame.
    std::string writeScreenGif(const fs::path& path, int width, int height)
    {
        GifFixture gif = GifFixture::animation(width, height, 0, 4);
        gif.frames = { GifFixtureFrame::at(0, 0, 4, 4) };
        fixtures::writeGif(path, gif);
        return path.string();
    }

    // `count` frames of 2 x 2 pixels, streamed, so that the file is small and quick to read.
    std::string writeTinyFrames(const fs::path& path, int count)
    {
        const std::vector<fixtures::FixtureRgb> table = { { 0, 0, 0 }, { 255, 255, 255 } };
        const std::vector<std::uint8_t> raster = { 0, 1, 1, 0 };
        fixtures::GifFixtureWriter writer(path);
        std::string problem = writer.begin(2, 2, table);
        for (int i = 0; i < count && problem.empty(); ++i)
            problem = writer.addFrame({ .width = 2, .height = 2, .raster = raster });
        if (problem.empty())
            problem = writer.close();
        EXPECT_EQ(problem, "");
        return path.string();
    }

    // The ids of the movie's definitions (bitmaps, shapes, buttons) in file order.
    std::vector<std::uint16_t> definedIds(const swfread::SwfMovie& movie)
    {
        static const std::set<std::uint16_t> definitions = { 2, 20, 21, 34, 36 };
        std::vector<std::uint16_t> ids;
        for (const auto& tag : movie.tags)
            if (definitions.contains(CodeNumber(tag.code)) && tag.body.size() >= 2)
                ids.push_back(static_cast<std::uint16_t>(tag.body[0] | tag.body[1] << 8));
        return ids;
    }

    void expectDistinctIdsFromOne(const swfread::SwfMovie& movie, std::size_t count)
    {
        const auto ids = definedIds(movie);
        EXPECT_EQ(ids.size(), count);
        const std::set<std::uint16_t> distinct(ids.begin(), ids.end());
        EXPECT_EQ(distinct.size(), ids.size()) << "an id is repeated";
        EXPECT_EQ(distinct.count(0), 0u) << "id 0 is none";
    }

    const swfread::SwfButton* linkButton(const swfread::SwfMovie& movie)
    {
        for (const auto& [id, character] : movie.characters)
            if (const auto* button = std::get_if<swfread::SwfButton>(&character))
                return button;
        return nullptr;
    }

    std::size_t shownPictures(const swfread::SwfMovie& movie, const std::string& picture)
    {
        const auto pictures = picturesPerFrame(movie);
        return static_cast<std::size_t>(std::count(pictures.begin(), pictures.end(), picture));
    }

    const std::string kLink = "http://www.example.com/";
    const std::string kWarnLink = dated("WARNING: Movie without area; link button left out.");
    const std::string kWarnIds
        = dated("WARNING: More than 65535 characters; later pictures left out.");

    struct LimitRow {
        const char* name;
        // Makes the pictures in the folder and gives make's options and images.
        std::function<std::vector<std::string>(const fs::path& folder)> arguments;
        // Whole lines; "{movie}" stands for the movie of -o, "{folder}" for the folder.
        std::vector<std::string> report;
        std::string movie; // the movie to read back, in the folder; empty for none
        std::function<void(const swfread::SwfMovie&)> check;
    };

    const std::string kCreated = dated("{movie} has been created successfully.");

    const LimitRow kLimitRows[] = {
        { "screen 0 wide with a link",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeScreenGif(folder / "zero.gif", 0, 16) };
            },
            { kCreated, kWarnLink }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                EXPECT_EQ(linkButton(movie), nullptr);
                EXPECT_EQ(movie.header.frameSize.xmax, 0);
                EXPECT_EQ(picturesPerFrame(movie), std::vector<std::string> { "gif 4x4" });
            } },
        { "screen 0 high with a link",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeScreenGif(folder / "zero.gif", 16, 0) };
            },
            { kCreated, kWarnLink }, "m.swf",
            [](const swfread::SwfMovie& movie) { EXPECT_EQ(linkButton(movie), nullptr); } },
        { "two screens 0 by 0 with a link: one warning",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeScreenGif(folder / "none.gif", 0, 0),
                    writeScreenGif(folder / "zero.gif", 0, 0) };
            },
            { kCreated, kWarnLink }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                EXPECT_EQ(linkButton(movie), nullptr);
                EXPECT_EQ(
                    picturesPerFrame(movie), (std::vector<std::string> { "gif 4x4", "gif 4x4" }));
            } },
        { "screen 0 wide beside a picture with area",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeScreenGif(folder / "zero.gif", 0, 16),
                    writeGoodJpeg(folder / "wide.jpg", 8, 6) };
            },
            { kCreated }, "m.swf",
            [](const swfread::SwfMovie& movie) { EXPECT_NE(linkButton(movie), nullptr); } },
        { "one pixel with a link",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeGoodGif(folder / "dot.gif", 1, 1) };
            },
            { kCreated }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                ASSERT_NE(linkButton(movie), nullptr);
                EXPECT_EQ(linkButton(movie)->conditions.at(0).actions.at(0).getUrl->url, kLink);
            } },
        { "screen 0 wide, one movie per picture",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-m", "each", "-l", kLink,
                    writeScreenGif(folder / "zero.gif", 0, 16) };
            },
            { timed("{folder}/zero.swf has been created successfully.") }, "zero.swf",
            [](const swfread::SwfMovie& movie) {
                EXPECT_EQ(picturesPerFrame(movie), std::vector<std::string> { "gif 4x4" });
            } },
        { "screen 0 wide in a library",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-m", "library",
                    writeScreenGif(folder / "zero.gif", 0, 16) };
            },
            { timed("{movie} has been created successfully.") }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                EXPECT_EQ(exportedPictures(movie), std::vector<std::string> { "zero: gif 4x4" });
            } },
        // Each picture takes a bitmap and a shape: 32767 pictures fill the 65535 ids.
        { "33000 frames in one movie",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", "",
                    writeTinyFrames(folder / "long.gif", 33000) };
            },
            { kCreated, kWarnIds }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                expectDistinctIdsFromOne(movie, 65534);
                EXPECT_EQ(movie.header.frameCount, 32767);
                EXPECT_EQ(shownPictures(movie, "gif 2x2"), 32767u);
            } },
        { "33000 frames in one movie with a link",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", kLink,
                    writeTinyFrames(folder / "long.gif", 33000) };
            },
            { kCreated, kWarnIds }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                expectDistinctIdsFromOne(movie, 65535);
                EXPECT_NE(linkButton(movie), nullptr);
                EXPECT_EQ(shownPictures(movie, "gif 2x2"), 32765u);
            } },
        { "32767 frames fill the ids without a warning",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", "",
                    writeTinyFrames(folder / "long.gif", 32767) };
            },
            { kCreated }, "m.swf",
            [](const swfread::SwfMovie& movie) { expectDistinctIdsFromOne(movie, 65534); } },
        { "70000 frames in a library",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-m", "library",
                    writeTinyFrames(folder / "many.gif", 70000) };
            },
            { timed("{movie} has been created successfully."), kWarnIds }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                expectDistinctIdsFromOne(movie, 65534);
                ASSERT_EQ(movie.exports.size(), 32767u);
                EXPECT_EQ(exportedPictures(movie).back(), "many_F32767: gif 2x2");
            } },
        { "70000 frames in a library, as a browser shows them",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-m", "library", "--animation", "browser",
                    writeTinyFrames(folder / "many.gif", 70000) };
            },
            { timed("{movie} has been created successfully."), kWarnIds }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                expectDistinctIdsFromOne(movie, 65534);
                ASSERT_EQ(movie.exports.size(), 32767u);
            } },
        // The action holds link and target with their terminating zeros in 65535 bytes.
        { "link and target at the most the button holds",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", std::string(65520, 'h'), "-t",
                    std::string(13, 't'), writeGoodGif(folder / "a.gif", 8, 6) };
            },
            { kCreated }, "m.swf",
            [](const swfread::SwfMovie& movie) {
                ASSERT_NE(linkButton(movie), nullptr);
                const auto& url = linkButton(movie)->conditions.at(0).actions.at(0).getUrl;
                EXPECT_EQ(url->url, std::string(65520, 'h'));
                EXPECT_EQ(url->target, std::string(13, 't'));
            } },
        { "link and target one byte longer",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", std::string(65520, 'h'), "-t",
                    std::string(14, 't'), writeGoodGif(folder / "a.gif", 8, 6) };
            },
            {}, "", {} },
        // The first probe's case: "_blank" takes the action to 65536 bytes.
        { "a 65528-byte link with the default target",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-l", std::string(65528, 'h'),
                    writeGoodGif(folder / "a.gif", 8, 6) };
            },
            {}, "", {} },
        { "a long link, one movie per picture, which has no button",
            [](const fs::path& folder) {
                return std::vector<std::string> { "-m", "each", "-l", std::string(70000, 'h'),
                    writeGoodGif(folder / "a.gif", 8, 6) };
            },
            { timed("{folder}/a.swf has been created successfully.") }, "a.swf",
            [](const swfread::SwfMovie& movie) { EXPECT_EQ(linkButton(movie), nullptr); } },
    };

    std::string replaced(std::string text, const std::string& name, const std::string& value)
    {
        for (auto at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
        return text;
    }

    // One row's run and checks; a failed check ends the row, not the table.
    void expectRow(const LimitRow& row, const fs::path& folder)
    {
        const std::string movie = (folder / "m.swf").string();
        std::vector<std::string> arguments = { "make", "-o", movie };
        for (const std::string& argument : row.arguments(folder))
            arguments.push_back(argument);

        const CliOutcome run = runCli({ .arguments = arguments });

        ASSERT_TRUE(run.exited) << run.describe();
        std::vector<std::string> report;
        for (const std::string& line : row.report)
            report.push_back(
                replaced(replaced(line, "{movie}", movie), "{folder}", folder.string()));
        EXPECT_EQ(run.outLines(), report) << run.describe();
        if (row.movie.empty()) {
            // Refused before the run, as the window refuses it with a message box.
            EXPECT_EQ(run.exitStatus, 2) << run.describe();
            EXPECT_EQ(run.err,
                "brindlecast-cli: make: Please specify a shorter Link and Target\n"
                "Try \"brindlecast-cli make --help\".\n");
            EXPECT_FALSE(fs::exists(movie));
            return;
        }
        EXPECT_EQ(run.exitStatus, 0) << run.describe();
        const auto read = swfread::readSwfFile(folder / row.movie);
        ASSERT_TRUE(read) << read.error().detail;
        row.check(read.value());
    }

    TEST(MovieLimits, EachLimitLeavesOutWhatDoesNotFitOrRefusesTheRun)
    {
        ScratchFolder scratch;
        for (const LimitRow& row : kLimitRows) {
            SCOPED_TRACE(row.name);
            expectRow(row, scratch.makeFolder(row.name));
        }
    }

    // The GIF's frame needs 64 MiB twice over (its raster and the bitmap's padded copy).
    std::string writeLargeGif(const fs::path& path, int frames)
    {
        fixtures::writeGif(path, GifFixture::animation(16384, 4096, frames, 2));
        return path.string();
    }

    struct AddressSpaceRow {
        const char* name;
        std::uint64_t limit;
        std::optional<std::string> threads; // none: one per core
        bool gifMayFit;
    };

    // Under the address-space limit of a shell's ulimit -v the GIF may not fit. Whatever fails
    // (its rasters, a compression thread that cannot be started), the JPEG's movie is written and
    // the GIF gets its line.
    TEST(MovieLimits, RunningShortOfAddressSpaceLosesOnlyThePictureThatDidNotFit)
    {
        if (!childrenHaveMemoryLimit())
            GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than that";
        ScratchFolder scratch;
        const std::string jpeg = writeGoodJpeg(scratch / "ok.jpg", 20, 12);
        const std::string gif = writeLargeGif(scratch / "big.gif", 1);
        const AddressSpaceRow rows[] = {
            { "256 MiB, one thread per core", 256 * kMiB, std::nullopt, true },
            { "256 MiB, one thread", 256 * kMiB, "1", true },
            { "256 MiB, 64 threads", 256 * kMiB, "64", true },
            { "160 MiB, one thread per core", 160 * kMiB, std::nullopt, false },
            { "160 MiB, one thread", 160 * kMiB, "1", false },
            { "160 MiB, 64 threads", 160 * kMiB, "64", false },
        };
        for (const AddressSpaceRow& row : rows) {
            SCOPED_TRACE(row.name);
            const std::string movie = (scratch / "big.swf").string();
            std::vector<std::string> arguments = { "make", "-o", movie };
            if (row.threads)
                arguments.insert(arguments.end(), { "--threads", *row.threads });
            arguments.insert(arguments.end(), { jpeg, gif });

            const CliOutcome run
                = runCli({ .arguments = arguments, .addressSpaceLimit = row.limit });

            if (!run.exited) { // a crash of one row hides none of the others
                ADD_FAILURE() << run.describe();
                continue;
            }
            const auto read = swfread::readSwfFile(movie);
            ASSERT_TRUE(read) << read.error().detail;
            const auto pictures = picturesPerFrame(read.value());
            ASSERT_FALSE(pictures.empty());
            EXPECT_EQ(pictures.front(), "jpeg 20x12");
            if (pictures.size() == 2 && row.gifMayFit) {
                EXPECT_EQ(run.exitStatus, 0) << run.describe();
                EXPECT_EQ(pictures.back(), "gif 16384x4096");
                continue;
            }
            EXPECT_EQ(run.exitStatus, 1) << run.describe();
            EXPECT_EQ(run.outLines(),
                (std::vector<std::string> { dated("ERROR:500 File Not Found." + gif),
                    dated(movie + " has been created with errors.") }));
            EXPECT_NE(run.err.find(gif + ": out of memory"), std::string::npos) << run.describe();
        }
    }

    // A WebP animation of a few hundred bytes on an 8192 x 8192 canvas, whose decoder needs two
    // canvases of 256 MiB: short of address space, the picture is out of memory, as a PNG's
    // would be, not damaged.
    TEST(MovieLimits, AWebpCanvasThatDoesNotFitIsOutOfMemory)
    {
        if (!childrenHaveMemoryLimit())
            GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than that";
        ScratchFolder scratch;
        const std::string jpeg = writeGoodJpeg(scratch / "ok.jpg", 20, 12);
        const std::string webp = (scratch / "big.webp").string();
        fixtures::WebpAnimationEncoder encoder(16, 16, true);
        // Two frames: one alone is written as a still picture.
        for (const std::uint8_t shade : { 100, 200 })
            encoder.addFrame(std::vector<std::uint8_t>(16 * 16 * 4, shade), 100);
        testsupport::writeFile(webp, fixtures::WithWebpCanvas(encoder.finish(), 8192, 8192));
        const std::string movie = (scratch / "m.swf").string();

        const CliOutcome run = runCli(
            { .arguments = { "make", "-o", movie, jpeg, webp }, .addressSpaceLimit = 384 * kMiB });

        ASSERT_TRUE(run.exited) << run.describe();
        EXPECT_EQ(run.exitStatus, 1) << run.describe();
        EXPECT_NE(run.err.find(webp + ": out of memory"), std::string::npos) << run.describe();
        EXPECT_TRUE(swfread::readSwfFile(movie)) << run.describe();
    }

    // Address space that runs out anywhere from the start on (a shell's ulimit -v just above
    // what the program needs to load): every run ends with a status and a message, never leaves
    // a temporary file, and writes only a complete movie. Below the sweep the loader refuses to
    // start the program (127); at its foot Qt's own start-up, before the program's first line,
    // may end by abort.
    TEST(MovieLimits, AddressSpaceRunningOutFromTheStartEndsWithAStatus)
    {
        if (!childrenHaveMemoryLimit())
            GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than that";
        ScratchFolder scratch;
        const fs::path folder = scratch.makeFolder("out");
        const std::string gif = writeGoodGif(scratch / "walk.gif", 200, 150, 4);
        const std::string movie = (folder / "m.swf").string();
        for (std::uint64_t limit = 48 * kMiB; limit <= 128 * kMiB; limit += kMiB) {
            SCOPED_TRACE(std::to_string(limit / kMiB) + " MiB");
            std::filesystem::remove(movie);
            const CliOutcome run
                = runCli({ .arguments = { "make", "-o", movie, gif }, .addressSpaceLimit = limit });

            const std::vector<std::string> left = ScratchFolder::listing(folder);
            EXPECT_TRUE(left.empty() || left == std::vector<std::string> { "m.swf" })
                << "a temporary file was left\n"
                << run.describe();
            if (!run.exited) {
                EXPECT_EQ(run.signal, SIGABRT) << run.describe();
                EXPECT_EQ(run.out, "") << run.describe();
                EXPECT_TRUE(left.empty()) << run.describe();
                continue;
            }
            if (run.exitStatus == 127)
                continue; // the loader could not map the libraries
            if (run.exitStatus == 0) {
                EXPECT_TRUE(swfread::readSwfFile(movie)) << run.describe();
                continue;
            }
            EXPECT_EQ(run.exitStatus, 1) << run.describe();
            EXPECT_NE(run.err.find("memory"), std::string::npos) << run.describe();
        }
    }

    // More threads compress more bitmaps at once, but never more bytes than a fixed amount: a
    // frame larger than that is compressed by the run's own thread, as with one thread. The
    // movie is the same whatever the count.
    TEST(MovieLimits, LargeFramesTakeNoMoreMemoryWithMoreThreads)
    {
        ScratchFolder scratch;
        const std::string gif = writeLargeGif(scratch / "large.gif", 2);
        std::optional<std::vector<std::uint8_t>> single;
        long singlePeakKiB = 0;
        for (const char* threads : { "1", "2", "8" }) {
            SCOPED_TRACE(std::string(threads) + " threads");
            const std::string movie = (scratch / (std::string("t") + threads + ".swf")).string();

            const CliOutcome run
                = runCli({ .arguments = { "make", "--threads", threads, "-o", movie, gif } });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 0) << run.describe();
            const auto bytes = testsupport::readFileBytes(movie);
            if (!single) {
                single = bytes;
                singlePeakKiB = run.peakKiB;
                continue;
            }
            EXPECT_EQ(bytes, *single);
#ifndef BRINDLECAST_SANITIZED
            // The sanitizers keep freed memory for a while; their peaks say nothing of this.
            EXPECT_LT(run.peakKiB, singlePeakKiB + 64 * 1024) << run.describe();
#endif
        }
    }

} // namespace
} // namespace brindlecast::reliability
