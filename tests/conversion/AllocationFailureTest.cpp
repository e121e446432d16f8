#include "FileBytes.h"
#include "LargeAllocationsFail.h"
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "project/Project.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;

namespace
{

constexpr std::size_t kMiB = std::size_t { 1 } << 20;

// Noise compresses badly: the file alone is larger than a mebibyte.
std::vector<std::uint8_t> NoisyJpeg(int width, int height)
{
    fixtures::JpegPixels pixels { width, height, fixtures::JpegColor::Rgb, {} };
    std::uint32_t state = 12345;
    pixels.samples.resize(static_cast<std::size_t>(width) * height * 3);
    for (auto& sample : pixels.samples) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<std::uint8_t>(state >> 24);
    }
    return fixtures::encodeJpeg(pixels, { 100, false });
}

// Each mode over small pictures and large ones, run while allocations from a given size fail.
class AllocationFailure : public PackingModeTest
{
protected:
    AllocationFailure() { project.outputName = folder.file("movie.swf"); }

    std::vector<std::string> Convert(PackingMode mode, unsigned threads, std::size_t failingSize)
    {
        project.actionType = ActionTypeOf(mode);
        host.threads = threads;
        host.failures.clear();
        const LargeAllocationsFail failing(failingSize);
        return ConvertProject(project, host).Lines();
    }

    std::string little = folder.writeGif("little.gif", GifFixture::animation(8, 4, 1, 4));
    std::string thumb = folder.writeJpeg("thumb.jpg", fixtures::makeJpeg(JpegFixture { 16, 16 }));
};

std::string NotLoaded(const std::string& path)
{
    return "D - ERROR:500 File Not Found." + path;
}

std::string NotWritten(const std::string& path)
{
    return "D - ERROR:400 Could Not Write Movie." + path;
}

std::string OutOfMemory(const std::string& path)
{
    return path + ": out of memory";
}

} // namespace

// A picture too large for the memory left gives its own error line, and the run goes on with
// the next one as if the picture could not be read.
TEST_F(AllocationFailure, ImageThatCannotBeReadForMemoryGivesItsErrorLineAndTheRunGoesOn)
{
    const std::string bigGif = folder.writeGif("big.gif", GifFixture::animation(1200, 1000, 1, 16));
    const std::string bigJpeg = folder.writeJpeg("large.jpg", NoisyJpeg(1000, 800));
    ASSERT_GT(std::filesystem::file_size(bigJpeg), kMiB);
    project.images = { little, bigGif, bigJpeg, thumb };
    const auto each = [&](const std::string& name) {
        return "D T - " + folder.file(name) + " has been created successfully.";
    };
    const struct {
        PackingMode mode;
        std::vector<std::string> lines;
    } cases[] = {
        { PackingMode::AllInOne,
            { NotLoaded(bigGif), NotLoaded(bigJpeg),
                "D - " + project.outputName + " has been created with errors." } },
        { PackingMode::EachImage,
            { each("little.swf"), NotLoaded(bigGif), NotLoaded(bigJpeg), each("thumb.swf") } },
        { PackingMode::ImageLibrary,
            { NotLoaded(bigGif), NotLoaded(bigJpeg),
                "D T - " + project.outputName + " has been created successfully." } },
    };
    for (const auto& c : cases) {
        for (const unsigned threads : { 1u, 4u }) {
            SCOPED_TRACE("mode " + std::to_string(ActionTypeOf(c.mode)) + ", threads "
                + std::to_string(threads));
            EXPECT_EQ(Convert(c.mode, threads, kMiB), c.lines);
            EXPECT_EQ(host.failures,
                (std::vector<std::string> { OutOfMemory(bigGif), OutOfMemory(bigJpeg) }));
        }
    }
    // The small pictures made it into the movies.
    EXPECT_EQ(readMovie(project.outputName).exports.size(), 2u);
    EXPECT_EQ(readMovie(folder.file("thumb.swf")).header.frameCount, 1);
}

// Memory running out while a movie is written is a movie not written: its error line, no
// temporary file left, and an earlier movie of that name kept as it was.
TEST_F(AllocationFailure, MovieThatCannotBeWrittenForMemoryGivesItsErrorLine)
{
    project.images = { little, thumb };
    const struct {
        PackingMode mode;
        std::vector<std::string> movies;
    } cases[] = {
        { PackingMode::AllInOne, { project.outputName } },
        { PackingMode::EachImage, { folder.file("little.swf"), folder.file("thumb.swf") } },
        { PackingMode::ImageLibrary, { project.outputName } },
    };
    for (const auto& c : cases) {
        for (const unsigned threads : { 1u, 4u }) {
            SCOPED_TRACE("mode " + std::to_string(ActionTypeOf(c.mode)) + ", threads "
                + std::to_string(threads));
            std::vector<std::string> lines, failures;
            for (const auto& movie : c.movies) {
                testsupport::writeFile(movie, "earlier");
                lines.push_back(NotWritten(movie));
                failures.push_back(OutOfMemory(movie));
            }
            const auto before = folder.entries();
            // The pictures are tiny; only writing a movie takes this much at once.
            EXPECT_EQ(Convert(c.mode, threads, 16 * 1024), lines);
            EXPECT_EQ(host.failures, failures);
            EXPECT_EQ(folder.entries(), before) << "a temporary file was left";
            for (const auto& movie : c.movies)
                EXPECT_EQ(testsupport::readFile(movie), "earlier");
        }
    }
}
