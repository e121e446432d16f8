#include "MovieTestSupport.h"
#include "conversion/ComposedGifVisitor.h"
#include "conversion/GifFrameVisitor.h"
#include "swfwrite/CompressionPool.h"

#include <gtest/gtest.h>
#include <memory>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;

namespace
{

// What a visit saw, every field of the frame included, and how the reading ended.
struct Reading {
    std::vector<std::string> frames;
    std::vector<std::vector<std::uint8_t>> pixels; // rasters, or composed canvases
    std::string end; // frame count or error text

    friend bool operator==(const Reading&, const Reading&) = default;
};

std::string Describe(const GifFrameVisit& visit)
{
    const imaging::GifFrame& frame = visit.frame;
    std::string text = std::to_string(visit.number) + (visit.onlyFrame ? " only" : "") + " at "
        + std::to_string(frame.left) + "," + std::to_string(frame.top) + " "
        + std::to_string(frame.width) + "x" + std::to_string(frame.height)
        + (frame.interlaced ? " interlaced" : "") + " local colours "
        + std::to_string(frame.localColorMap.size()) + " extensions "
        + std::to_string(frame.extensions.size());
    if (auto index = frame.transparentIndex())
        text += " transparent " + std::to_string(*index);
    for (const imaging::GifColor& color : frame.localColorMap)
        text += " " + std::to_string(color.red + 256 * color.green + 65536 * color.blue);
    return text;
}

std::string EndOf(const Result<int>& read)
{
    return read ? std::to_string(read.value()) + " frames" : read.error().detail;
}

Reading ReadFrames(const std::string& path, CompressionPool* pool)
{
    Reading reading;
    const auto read = VisitGifFrames(
        path,
        [&](const GifFrameVisit& visit) {
            reading.frames.push_back(Describe(visit));
            reading.pixels.push_back(visit.frame.raster);
        },
        pool);
    reading.end = EndOf(read);
    return reading;
}

Reading ReadComposed(const std::string& path, CompressionPool* pool)
{
    Reading reading;
    const auto read = VisitComposedGifFrames(
        path,
        [&](const ComposedGifVisit& visit) {
            reading.frames.push_back(std::to_string(visit.number) + " delay "
                + std::to_string(visit.delay) + (visit.onlyFrame ? " only" : ""));
            reading.pixels.push_back(visit.canvas.pixels);
        },
        pool);
    reading.end = EndOf(read);
    return reading;
}

// Frames of different sizes and places, with and without their own colour tables, interlaced,
// transparent, with comments and delays.
GifFixture MixedFrames()
{
    GifFixture gif = GifFixture::animation(48, 40, 2, 64);
    gif.frames[1].delay = 7;
    for (int i = 0; i < 9; ++i) {
        GifFixtureFrame frame = GifFixtureFrame::at(i, 2 * i, 5 + 4 * i, 3 + 3 * i);
        frame.localColors = i % 3 == 0 ? 0 : 2 << i % 8;
        frame.interlaced = i % 4 == 1;
        if (i % 2 == 0)
            frame.transparentIndex = i;
        frame.delay = i;
        frame.comment = i == 5 ? "fifth" : "";
        gif.frames.push_back(frame);
    }
    return gif;
}

struct ReadCase {
    const char* name;
    GifFixture gif;
    std::size_t cut; // bytes cut off the encoded file's end
    const char* ending; // how a reading in turn ends
};

std::vector<ReadCase> Cases()
{
    GifFixture claimsMore = MixedFrames();
    claimsMore.frames[5].claimedHeight = 30; // its data ends before its rows do
    GifFixture claimsLess = GifFixture::animation(20, 20, 6, 16);
    claimsLess.frames[2].claimedWidth = 9;
    GifFixture shortTable = MixedFrames();
    shortTable.frames[6].shrinkLocalTableTo = 2;
    GifFixture still = GifFixture::animation(30, 20, 1, 8);
    return {
        { "frames of different sizes and colour tables", MixedFrames(), 0, "11 frames" },
        { "a frame in the middle fails to decode", claimsMore, 0,
            "frames.gif: cannot decode frame 6: " },
        { "a frame's descriptor claims fewer columns than its data", claimsLess, 0, "6 frames" },
        { "a local table shorter than the indices", shortTable, 0, "11 frames" },
        { "the file ends inside the last frame's data", MixedFrames(), 30,
            "frames.gif: cannot decode frame 11: the file ends too early (truncated)" },
        { "the file ends after a whole frame", MixedFrames(), 1, "11 frames" },
        { "one frame", still, 0, "1 frames" },
    };
}

} // namespace

// Decoded ahead on the pool's threads, a GIF gives the visits and the ending of a reading frame
// by frame: the same frames in the same order, and the same error after the same frames.
TEST(GifFramesDecodedAhead, VisitsAndEndingAreThoseOfReadingInTurn)
{
    TempFolder folder;
    for (const ReadCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto bytes = fixtures::encodeGif(c.gif);
        bytes.resize(bytes.size() - c.cut);
        const std::string path = folder.file("frames.gif");
        fixtures::writeFixtureBytes(path, bytes);
        const Reading inTurn = ReadFrames(path, nullptr);
        const Reading composedInTurn = ReadComposed(path, nullptr);
        ASSERT_FALSE(inTurn.frames.empty());
        EXPECT_NE(inTurn.end.find(c.ending), std::string::npos) << inTurn.end;
        struct PoolCase {
            unsigned threads;
            std::size_t window;
            std::size_t byteBudget;
        };
        // A byte budget of one keeps a single frame ahead.
        for (const PoolCase p :
            { PoolCase { 1, 2, 1 << 20 }, PoolCase { 3, 6, 1 << 20 }, PoolCase { 3, 6, 1 } }) {
            SCOPED_TRACE(std::to_string(p.threads) + " threads, window " + std::to_string(p.window)
                + ", budget " + std::to_string(p.byteBudget));
            CompressionPool pool(p.threads, p.window, p.byteBudget);
            EXPECT_EQ(ReadFrames(path, &pool), inTurn);
            EXPECT_EQ(ReadComposed(path, &pool), composedInTurn);
        }
    }
}
