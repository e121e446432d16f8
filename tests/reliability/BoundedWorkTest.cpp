// Inputs of a few hundred bytes that ask for unbounded work or memory: render, split and the
// browser animation run as children under the tests' limits. Each ends in bounded time with a
// message naming the file, or with a movie players can play whole; none dies by an allocation
// failure or runs for minutes.
#include "CliProcess.h"
#include "GifFixture.h"
#include "GifFixtureWriter.h"
#include "HostileMovies.h"
#include "ScratchFolder.h"
#include "swfread/SwfMovie.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;
    namespace h = hostile;

    constexpr std::uint64_t kMiB = std::uint64_t { 1 } << 20;
    // Far more than any row needs when it is bounded; today's unbounded runs pass it.
    constexpr std::chrono::seconds kTimeout(60);

    std::vector<h::Bytes> frames(std::vector<h::Bytes> tags, int count)
    {
        for (int i = 0; i < count; ++i)
            tags.push_back(h::showFrame());
        return tags;
    }

    // A red square shown for `count` frames.
    std::string writeFrames(const fs::path& path, int count)
    {
        return h::write(path,
            h::movie(frames({ h::shape(1, 4, 1000), h::place(1, 1) }, count),
                static_cast<std::uint16_t>(std::min(count, 65535))));
    }

    // A project whose image list is a million "<image>" tags never closed, each of which reads
    // as an entry: 7 MB.
    std::string writeImageFlood(const fs::path& path)
    {
        std::string text
            = "<brindlecastproject>\r\n<prgid>VAQ1000</prgid>\r\n<filever>1.0</filever>"
              "\r\n<output>m.swf</output>\r\n<imagelist>\r\n";
        for (int entry = 0; entry < 1'000'000; ++entry)
            text += "<image>";
        text += "</imagelist>\r\n</brindlecastproject>\r\n";
        return h::write(path, h::Bytes(text.begin(), text.end()));
    }

    struct BoundRow {
        const char* name;
        // Writes the input into the folder and gives the arguments after the program name.
        std::function<std::vector<std::string>(const fs::path& folder)> arguments;
        int exitStatus;
        // Part of standard error, "{folder}" standing for the folder; empty: nothing there.
        std::string message;
        std::optional<std::uint64_t> addressSpace = std::nullopt;
        // Files the run leaves in the folder's "out"; checked when set.
        std::optional<std::vector<std::string>> written = std::nullopt;
        // The row is about running out of memory, which needs the address-space limit.
        bool outOfMemory = false;
    };

    std::vector<std::string> render(const std::string& movie, std::vector<std::string> options = {})
    {
        std::vector<std::string> arguments = { "render", movie, "--out", "out" };
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    }

    const BoundRow kRows[] = {
        // Allocation failures end as a message naming the file.
        { "render: a shape of 700000 edges, short of address space",
            [](const fs::path& folder) {
                return render(h::write(folder / "edges.swf",
                    h::movie({ h::shape(1, 700'000, 20, 0, h::Path::Zigzag), h::place(1, 1),
                        h::showFrame() })));
            },
            1, "{folder}/edges.swf: frame 1: out of memory drawing the frame", 320 * kMiB,
            std::vector<std::string> {}, true },
        { "split: a 16384 x 4096 frame, short of address space",
            [](const fs::path& folder) {
                fixtures::writeGif(
                    folder / "wide.gif", fixtures::GifFixture::animation(16384, 4096, 1, 2));
                return std::vector<std::string> { "split", (folder / "wide.gif").string(), "--out",
                    "out" };
            },
            1, "{folder}/wide.gif: out of memory", 100 * kMiB, std::vector<std::string> {}, true },

        // Frame lists are checked before they are spelt out.
        { "--frames 1-4194304 of a 3-frame movie",
            [](const fs::path& folder) {
                return render(writeFrames(folder / "m.swf", 3), { "--frames", "1-4194304" });
            },
            2, "render: --frames names frame 4194304, but {folder}/m.swf has 3 frames",
            128 * kMiB },
        { "--frames 1,2-2000000000",
            [](const fs::path& folder) {
                return render(writeFrames(folder / "m.swf", 3), { "--frames", "1,2-2000000000" });
            },
            2, "render: --frames names frame 2000000000, but {folder}/m.swf has 3 frames",
            128 * kMiB },

        // Drawing work per frame is bounded.
        { "a button showing itself 20 times over",
            [](const fs::path& folder) {
                return render(h::write(folder / "b.swf",
                    h::movie({ h::button(1, 1, 20), h::place(1, 1), h::showFrame() })));
            },
            1, "{folder}/b.swf: frame 1: too much to draw: more than 262144 characters shown" },
        { "two buttons showing each other",
            [](const fs::path& folder) {
                return render(h::write(folder / "b.swf",
                    h::movie({ h::button(1, 2, 16), h::button(2, 1, 16), h::place(1, 1),
                        h::showFrame() })));
            },
            1, "{folder}/b.swf: frame 1: too much to draw: more than 262144 characters shown" },
        { "a button of 65535 squares at 65535 depths",
            [](const fs::path& folder) {
                std::vector<h::Bytes> tags = { h::shape(1, 4, 100), h::button(2, 1, 65535) };
                for (int depth = 1; depth <= 65535; ++depth)
                    tags.push_back(h::place(2, static_cast<std::uint16_t>(depth)));
                tags.push_back(h::showFrame());
                return render(h::write(folder / "b.swf", h::movie(tags)));
            },
            1, "{folder}/b.swf: frame 1: too much to draw: more than " },
        { "a million crossing edges at 50 depths",
            [](const fs::path& folder) {
                std::vector<h::Bytes> tags = { h::shape(1, 1'000'000, 2000) };
                for (int depth = 1; depth <= 50; ++depth)
                    tags.push_back(h::place(1, static_cast<std::uint16_t>(depth)));
                tags.push_back(h::showFrame());
                return render(h::write(folder / "e.swf", h::movie(tags)));
            },
            1, "{folder}/e.swf: frame 1: too much to draw: more than 33554432 pixels of outlines" },
        { "three million edges in one shape",
            [](const fs::path& folder) {
                return render(h::write(folder / "e.swf",
                    h::movie({ h::shape(1, 3'000'000), h::place(1, 1), h::showFrame() })));
            },
            1, "the shape holds more than 2097152 records" },
        { "two shapes of 1.1 million edges",
            [](const fs::path& folder) {
                return render(h::write(folder / "e.swf",
                    h::movie({ h::shape(1, 1'100'000), h::shape(2, 1'100'000), h::place(1, 1),
                        h::showFrame() })));
            },
            1, "the shapes of the movie hold more than 2097152 records" },
        { "200000 lines across the stage, 100 pixels wide, at scale 16",
            [](const fs::path& folder) {
                return render(h::write(folder / "l.swf",
                                  h::movie({ h::shape(1, 200'000, 65000, 2000), h::place(1, 1),
                                      h::showFrame() })),
                    { "--scale", "16" });
            },
            1, "{folder}/l.swf: frame 1: too much to draw: more than " },

        { "a million tags no player knows",
            [](const fs::path& folder) {
                std::vector<h::Bytes> tags(1'000'000, h::unknownTag());
                tags.push_back(h::showFrame());
                return render(h::write(folder / "u.swf", h::movie(tags)));
            },
            0, "{folder}/u.swf: and 999900 more tags are not played", std::nullopt,
            std::vector<std::string> { "frame-1.png" } },

        // Players stop at frame 65535, and render too; a run writes bounded pixels.
        { "--frames past 65535 of a 70000-frame movie",
            [](const fs::path& folder) {
                return render(
                    writeFrames(folder / "long.swf", 70000), { "--frames", "65535-65536" });
            },
            2, "render: --frames names frame 65536, but players stop at frame 65535" },
        { "--frames 65535 of a 70000-frame movie",
            [](const fs::path& folder) {
                return render(writeFrames(folder / "long.swf", 70000), { "--frames", "65535" });
            },
            0, "", std::nullopt, std::vector<std::string> { "frame-65535.png" } },
        { "5000 frames of 1000 x 1000 pixels",
            [](const fs::path& folder) {
                return render(writeFrames(folder / "m.swf", 5000), { "--scale", "10" });
            },
            2,
            "render: 5000 frames of 1000 x 1000 pixels come to 5000000000 pixels, more than the "
            "4294967296 one run writes; choose fewer with --frames",
            std::nullopt, std::vector<std::string> {} },
        { "5000 frames of 1000 x 1000 pixels, three asked for",
            [](const fs::path& folder) {
                return render(
                    writeFrames(folder / "m.swf", 5000), { "--scale", "10", "--frames", "1-3" });
            },
            0, "", std::nullopt,
            std::vector<std::string> { "frame-1.png", "frame-2.png", "frame-3.png" } },

        // A run keeps a report line per image: the images a run takes are bounded.
        { "convert: a project of a million unclosed image tags",
            [](const fs::path& folder) {
                return std::vector<std::string> { "convert",
                    writeImageFlood(folder / "flood.imx") };
            },
            2, "{folder}/flood.imx: holds more than 65535 images; a project takes at most 65535",
            256 * kMiB },
        { "make: 65536 images",
            [](const fs::path&) {
                std::vector<std::string> arguments = { "make", "-o", "m.swf" };
                arguments.insert(arguments.end(), 65536, "a.gif");
                return arguments;
            },
            2, "make: given more than 65535 images; a project takes at most 65535", 256 * kMiB },
    };

    std::string replaced(std::string text, const std::string& name, const std::string& value)
    {
        for (auto at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
        return text;
    }

    TEST(BoundedWork, EachHostileInputEndsSoonWithItsMessage)
    {
        ScratchFolder scratch;
        for (const BoundRow& row : kRows) {
            SCOPED_TRACE(row.name);
            if (row.outOfMemory && !childrenHaveMemoryLimit())
                continue; // the sanitizers' shadow memory needs more address space
            const fs::path folder = scratch.makeFolder(row.name);
            CliProcess child({ .arguments = row.arguments(folder),
                .workingFolder = folder,
                .addressSpaceLimit = row.addressSpace });
            const CliOutcome run = child.wait(kTimeout);

            if (!run.exited) { // a crash or a hang of one row hides none of the others
                ADD_FAILURE() << run.describe();
                continue;
            }
            EXPECT_EQ(run.exitStatus, row.exitStatus) << run.describe();
            if (row.message.empty())
                EXPECT_EQ(run.err, "") << run.describe();
            else
                EXPECT_NE(run.err.find(replaced(row.message, "{folder}", folder.string())),
                    std::string::npos)
                    << run.describe();
            if (row.written)
                EXPECT_EQ(fs::exists(folder / "out") ? ScratchFolder::listing(folder / "out")
                                                     : std::vector<std::string> {},
                    *row.written);
        }
    }

    // `count` frames of 2 x 2 pixels, each shown for `delay` hundredths of a second, each
    // changing every pixel so that every frame is a picture of its own.
    std::string writeLongDelays(const fs::path& path, int count, int delay)
    {
        const std::vector<fixtures::FixtureRgb> table = { { 0, 0, 0 }, { 255, 255, 255 } };
        const std::vector<std::uint8_t> rasters[2] = { { 0, 1, 1, 0 }, { 1, 0, 0, 1 } };
        fixtures::GifFixtureWriter writer(path);
        std::string problem = writer.begin(2, 2, table);
        for (int i = 0; i < count && problem.empty(); ++i)
            problem = writer.addFrame(
                { .width = 2, .height = 2, .raster = rasters[i % 2], .delay = delay });
        if (problem.empty())
            problem = writer.close();
        EXPECT_EQ(problem, "");
        return path.string();
    }

    struct FrameCapRow {
        const char* name;
        std::vector<std::string> options; // of make, before the images
        int gifs; // the same GIF this many times
        int frames; // of the GIF
        int delay; // of every frame
    };

    // Frames no player shows are not written, whatever the delays ask for, so that memory stays
    // bounded; the run warns as for the header's frame count. Short of address space today's
    // runs fail, and their movies hold more frames than players show.
    TEST(BoundedWork, MoviesStopAtTheFramesPlayersShow)
    {
        const FrameCapRow rows[] = {
            { "browser animation, delays of 65535 at 100 fps",
                { "--animation", "browser", "-r", "100" }, 1, 100, 65535 },
            { "browser animation, two GIFs of long delays",
                { "--animation", "browser", "-r", "100" }, 2, 2, 65535 },
            { "browser animation, 65535 frames then one more",
                { "--animation", "browser", "-r", "100" }, 1, 2, 50000 },
            { "every frame for 1000 frames", { "-d", "1000" }, 1, 100, 0 },
        };
        ScratchFolder scratch;
        for (const FrameCapRow& row : rows) {
            SCOPED_TRACE(row.name);
            const fs::path folder = scratch.makeFolder(row.name);
            const std::string gif = writeLongDelays(folder / "long.gif", row.frames, row.delay);
            const std::string movie = (folder / "m.swf").string();
            std::vector<std::string> arguments = { "make", "-o", movie, "-l", "" };
            arguments.insert(arguments.end(), row.options.begin(), row.options.end());
            for (int i = 0; i < row.gifs; ++i)
                arguments.push_back(gif);

            CliProcess child({ .arguments = arguments, .addressSpaceLimit = 256 * kMiB });
            const CliOutcome run = child.wait(kTimeout);

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 0) << run.describe();
            EXPECT_EQ(run.outLines(),
                (std::vector<std::string> {
                    std::string(kDateStamp) + " - " + movie + " has been created successfully.",
                    std::string(kDateStamp)
                        + " - WARNING: More than 65535 frames; players stop at 65535." }))
                << run.describe();
            const auto read = swfread::readSwfFile(movie);
            ASSERT_TRUE(read) << read.error().detail;
            EXPECT_EQ(read.value().header.frameCount, 65535);
            EXPECT_EQ(read.value().timeline.frameCount(), 65535u);
        }
    }

} // namespace
} // namespace brindlecast::reliability
