#include "FileBytes.h"
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "project/ProjectOptions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace brindlecast;
using fixtures::GifFixture;

namespace
{

// The movies of modes 0 and 2 are written while their images are read. A GIF that turns out
// broken after some frames have already gone into the file must leave no trace of them.
class StreamedMovie : public PackingModeTest
{
protected:
    StreamedMovie()
    {
        // Noise frames, so that the frames read before the fault take more than one piece of
        // the movie's compressed stream.
        GifFixture noise = GifFixture::animation(512, 512, 8, 256);
        std::uint32_t state = 99;
        for (auto& frame : noise.frames) {
            frame.indices.resize(512 * 512);
            for (auto& index : frame.indices)
                index = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
        }
        auto bytes = fixtures::encodeGif(noise);
        bytes.resize(bytes.size() * 13 / 16); // in the seventh frame's pixels
        fixtures::writeFixtureBytes(folder.path() / "broken.gif", bytes);
        broken = folder.file("broken.gif");
        project.imageDelay = 2;
    }

    // Runs `mode` on `images` and moves what it wrote into the subfolder `into`.
    std::vector<std::string> Convert(PackingMode mode, unsigned threads,
        std::vector<std::string> images, const std::string& into)
    {
        project.actionType = ActionTypeOf(mode);
        project.images = std::move(images);
        project.outputName = folder.file("movie.swf");
        host.threads = threads;
        const auto lines = ConvertProject(project, host).Lines();
        folder.moveMoviesInto(into);
        return lines;
    }

    std::string before = folder.writeGif("before.gif", GifFixture::animation(30, 20, 2, 16));
    std::string after = folder.writeGif("after.gif", GifFixture::animation(20, 30, 1, 4));
    std::string broken;
};

// The tags in words with their ids and depths left out: the ids the broken GIF's frames took
// stay taken, so the pictures after it number differently.
std::vector<std::string> TagsWithoutNumbers(const std::string& path)
{
    auto summary = tagSummary(readMovie(path));
    for (auto& tag : summary)
        tag.erase(std::remove_if(
                      tag.begin(), tag.end(), [](unsigned char c) { return std::isdigit(c) != 0; }),
            tag.end());
    return summary;
}

std::string NotLoaded(const std::string& path)
{
    return "D - ERROR:500 File Not Found." + path;
}

} // namespace

TEST_F(StreamedMovie, AGifBrokenAfterManyFramesAddsNothingToTheMovie)
{
    for (const PackingMode mode : { PackingMode::AllInOne, PackingMode::ImageLibrary }) {
        const std::string name = "mode" + std::to_string(ActionTypeOf(mode));
        SCOPED_TRACE(name);
        const auto without = Convert(mode, 1, { before, after }, name + "-without");
        const std::string movie = "/movie.swf";
        for (const unsigned threads : { 1u, 4u }) {
            SCOPED_TRACE("threads " + std::to_string(threads));
            const std::string into = name + "-" + std::to_string(threads);
            const auto lines = Convert(mode, threads, { before, broken, after }, into);
            ASSERT_EQ(lines.size(), without.size() + 1);
            EXPECT_EQ(lines.front(), NotLoaded(broken));
            EXPECT_EQ(lines.back().substr(lines.back().size() - 13) == "successfully.",
                mode == PackingMode::ImageLibrary);

            const auto withBroken = readMovie(folder.file(into + movie));
            const auto plain = readMovie(folder.file(name + "-without" + movie));
            EXPECT_EQ(withBroken.header.frameCount, plain.header.frameCount);
            EXPECT_EQ(TagsWithoutNumbers(folder.file(into + movie)),
                TagsWithoutNumbers(folder.file(name + "-without" + movie)));
            EXPECT_EQ(withBroken.exports.size(), plain.exports.size());
        }
        EXPECT_TRUE(testsupport::readFile(folder.file(name + "-1" + movie))
            == testsupport::readFile(folder.file(name + "-4" + movie)))
            << "threads changed the bytes";
    }
}

TEST_F(StreamedMovie, EachImageKeepsTheMoviesOfTheFramesBeforeTheFault)
{
    for (const unsigned threads : { 1u, 4u }) {
        SCOPED_TRACE("threads " + std::to_string(threads));
        const std::string into = "each" + std::to_string(threads);
        const auto lines = Convert(PackingMode::EachImage, threads, { broken }, into);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), NotLoaded(broken));
        const auto movies = testsupport::entryNames(folder.path() / into);
        EXPECT_EQ(movies.size(), lines.size() - 1);
        for (const auto& name : movies)
            EXPECT_EQ(readMovie(folder.file(into + "/" + name)).header.frameCount, 1) << name;
    }
}
