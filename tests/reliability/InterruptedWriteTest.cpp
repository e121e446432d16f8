// A run ended by a signal while it writes its movie: the hidden temporary file goes with it and
// an earlier movie of the same name stays byte for byte.
#include "CliProcess.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;

    const std::string kEarlierMovie = "the earlier movie of this name, which must survive\n";

    // Noise does not compress: a few such photos make a movie that takes a while to write.
    std::string writeNoisePhoto(const fs::path& path, int seed)
    {
        fixtures::JpegPixels pixels { 1600, 1200, fixtures::JpegColor::Rgb, {} };
        std::mt19937 random(static_cast<unsigned>(seed));
        pixels.samples.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 3);
        for (auto& sample : pixels.samples)
            sample = static_cast<std::uint8_t>(random());
        writeFile(path, fixtures::encodeJpeg(pixels, { .quality = 100 }));
        return path.string();
    }

    // The one-movie mode writes its movie while it reads the pictures: a long first picture
    // keeps the run inside it while the signals come, so that a first Ctrl+C cannot end the run
    // (by cancelling before the next picture) before the second arrives.
    std::string writeNoiseAnimation(const fs::path& path)
    {
        fixtures::GifFixture gif = fixtures::GifFixture::animation(1024, 1024, 12, 256);
        std::mt19937 random(7);
        for (auto& frame : gif.frames) {
            frame.indices.resize(1024 * 1024);
            for (auto& index : frame.indices)
                index = static_cast<std::uint8_t>(random());
        }
        fixtures::writeGif(path, gif);
        return path.string();
    }

    // Whether the movie's temporary file holds some pictures by now: the run is inside the
    // first one, not before it (where a first Ctrl+C would end it by cancelling).
    bool picturesBeingWritten(const fs::path& folder)
    {
        for (const std::string& name : ScratchFolder::listing(folder)) {
            std::error_code error;
            if (name.rfind(".movie.swf.", 0) == 0 && fs::file_size(folder / name, error) > 65536)
                return true;
        }
        return false;
    }

    struct SignalRow {
        const char* name;
        std::vector<int> signals; // sent one after the other while the movie is written
        int endedBy;
    };

    TEST(InterruptedWrite, SignalsRemoveTheTemporaryFileAndKeepTheEarlierMovie)
    {
        ScratchFolder scratch;
        const fs::path sources = scratch.makeFolder("sources");
        std::vector<std::string> photos { writeNoiseAnimation(sources / "noise.gif") };
        for (int i = 0; i < 4; ++i)
            photos.push_back(writeNoisePhoto(sources / ("noise" + std::to_string(i) + ".jpg"), i));

        const SignalRow rows[] = {
            { "SIGTERM", { SIGTERM }, SIGTERM },
            { "SIGHUP", { SIGHUP }, SIGHUP },
            // Every signal that ends a process by default, as a CPU time limit (SIGXCPU) does.
            { "SIGXCPU", { SIGXCPU }, SIGXCPU },
            { "SIGQUIT", { SIGQUIT }, SIGQUIT },
            { "SIGUSR1", { SIGUSR1 }, SIGUSR1 },
            { "SIGALRM", { SIGALRM }, SIGALRM },
            // The first Ctrl+C only asks the run to stop before its next image.
            { "second Ctrl+C", { SIGINT, SIGINT }, SIGINT },
        };
        for (const SignalRow& row : rows) {
            SCOPED_TRACE(row.name);
            const fs::path folder = scratch.makeFolder(std::string("out ") + row.name);
            writeFile(folder / "movie.swf", kEarlierMovie);
            const std::vector<std::string> before = ScratchFolder::listing(folder);
            std::vector<std::string> arguments
                = { "make", "--threads", "1", "-o", (folder / "movie.swf").string() };
            arguments.insert(arguments.end(), photos.begin(), photos.end());

            CliProcess process({ .arguments = arguments });
            bool seen = false;
            while (!seen && !process.finished()) {
                seen = picturesBeingWritten(folder);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            ASSERT_TRUE(seen) << "the run ended before its movie was seen being written";
            for (const int signal : row.signals) {
                process.signal(signal);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            const CliOutcome run = process.wait();

            EXPECT_FALSE(run.exited) << run.describe();
            EXPECT_EQ(run.signal, row.endedBy) << run.describe();
            EXPECT_EQ(ScratchFolder::listing(folder), before) << "a temporary file was left";
            EXPECT_EQ(readFile(folder / "movie.swf"), kEarlierMovie);
        }
    }

} // namespace
} // namespace brindlecast::reliability
