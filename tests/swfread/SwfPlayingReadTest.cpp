// Reading for a player: lossless bitmaps keep their data compressed until drawn, the decoded
// tags let their bodies go, and the whole-buffer inflater gives what zlib's streaming one gives.
#include "SwfTestBytes.h"
#include "swfread/SwfInflate.h"
#include "swfread/SwfMovie.h"
#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>
#include <random>

namespace brindlecast::swfread::test
{
namespace
{

    // The tag body begins with this header, and the zlib stream follows it.
    const Bytes kBitmapHeader = hexBytes("01 00 03 04 00 01 00 01"); // id 1, 4 x 1, 2 colours

    // A movie of a bitmap whose table and pixels are `data`, a tag no reader knows, a frame.
    Bytes bitmapMovie(const Bytes& data)
    {
        // The tag uses the long header with a four-byte length whose low byte alone is set, so the
        // body must stay under 256 bytes.
        const Bytes body = concat({ kBitmapHeader, zlibCompress(data) });
        return fwsMovie(concat({ hexBytes("3F 09"), { static_cast<uint8_t>(body.size()), 0, 0, 0 },
            body, hexBytes("83 03 AA BB CC"), hexBytes("40 00") }));
    }

    // Exactly the 12 bytes the header implies, as the 11-byte case below shows.
    const Bytes kGoodData = hexBytes("FF 00 00 FF 00 00 FF FF 00 01 01 00");

    // The default read inflates at once, leaving compressed empty. ForPlaying keeps the zlib bytes
    // with empty pixels and table. Inflating later must give a bitmap equal to the eager one,
    // compressed field included.
    TEST(SwfPlayingRead, KeepsBitmapsCompressedUntilInflated)
    {
        const Bytes fws = bitmapMovie(kGoodData);
        const auto everything = readSwfBytes(fws, "m");
        ASSERT_TRUE(everything) << everything.error().detail;
        const SwfLosslessBitmap* inflated = everything.value().character<SwfLosslessBitmap>(1);
        ASSERT_NE(inflated, nullptr);
        EXPECT_TRUE(inflated->compressed.empty());

        for (const Bytes& file : { fws, cwsMovie(fws) }) {
            SCOPED_TRACE(file[0] == 'C' ? "CWS" : "FWS");
            const auto playing = readSwfBytes(file, "m", SwfReadMode::ForPlaying);
            ASSERT_TRUE(playing) << playing.error().detail;
            const SwfMovie& movie = playing.value();
            const SwfLosslessBitmap* kept = movie.character<SwfLosslessBitmap>(1);
            ASSERT_NE(kept, nullptr);
            EXPECT_TRUE(kept->pixels.empty());
            EXPECT_TRUE(kept->colorTable.empty());
            EXPECT_EQ(kept->compressed, zlibCompress(kGoodData));
            const auto later = inflateLosslessBitmap(*kept);
            ASSERT_TRUE(later) << later.error().detail;
            EXPECT_EQ(later.value(), *inflated);

            // The decoded tags let their bodies go; the unknown one keeps its own.
            ASSERT_EQ(movie.tags.size(), 4u);
            EXPECT_TRUE(movie.tags[0].body.empty());
            EXPECT_EQ(movie.tags[1].body, hexBytes("AA BB CC"));
            EXPECT_EQ(movie.timeline.frameCount(), 1u);
        }
    }

    // Eight bytes too short: the default read fails as a whole, while ForPlaying succeeds and the
    // same fault appears only from inflateLosslessBitmap. That detail carries no file or tag
    // prefix.
    TEST(SwfPlayingRead, ABrokenBitmapShowsWhenItIsInflated)
    {
        const Bytes fws = bitmapMovie(Bytes(11, 0x11));
        const auto everything = readSwfBytes(fws, "m");
        ASSERT_FALSE(everything);
        EXPECT_TRUE(
            contains(everything.error().detail, "inflates to 11 bytes instead of the expected 12"));

        const auto playing = readSwfBytes(fws, "m", SwfReadMode::ForPlaying);
        ASSERT_TRUE(playing) << playing.error().detail;
        const auto inflated
            = inflateLosslessBitmap(*playing.value().character<SwfLosslessBitmap>(1));
        ASSERT_FALSE(inflated);
        EXPECT_EQ(inflated.error().detail,
            "the bitmap data inflates to 11 bytes instead of the expected 12");
    }

    // Every byte as zlib's streaming inflater gives it, and the same error where it fails.
    TEST(SwfPlayingRead, WholeBufferInflationGivesWhatStreamingGives)
    {
        // A fixed seed makes the noise the same on every run. A small value range makes it
        // compressible, and 256 values make it close to incompressible.
        std::mt19937 random(7);
        const auto noise = [&](size_t size, int values) {
            Bytes bytes(size);
            for (uint8_t& byte : bytes)
                byte = static_cast<uint8_t>(random() % values);
            return bytes;
        };
        const Bytes plain[]
            = { {}, Bytes(1, 0), noise(1000, 256), noise(300000, 3), Bytes(5'000'000, 0x5A) };
        for (const Bytes& data : plain) {
            SCOPED_TRACE(data.size());
            const Bytes stream = zlibCompress(data);
            EXPECT_EQ(inflateExactly(stream, data.size(), "data"), data);
            EXPECT_EQ(inflateStreaming(stream, data.size(), "data"), data);
        }

        const Bytes stream = zlibCompress(noise(1000, 4));
        // Each broken input must make both inflaters throw, with the same message.
        const struct {
            const char* name;
            Bytes input;
            size_t size;
        } broken[] = {
            { "expected one byte fewer", stream, 999 },
            { "expected one byte more", stream, 1001 },
            { "a byte after the stream", concat({ stream, Bytes(1, 0) }), 1000 },
            { "cut short", Bytes(stream.begin(), stream.end() - 5), 1000 },
            { "more than the input can ever inflate to", stream, size_t { 1 } << 30 },
        };
        for (const auto& c : broken) {
            SCOPED_TRACE(c.name);
            std::string whole;
            std::string streaming;
            // Here failures arrive as exceptions. A string left empty means the call returned.
            try {
                inflateExactly(c.input, c.size, "data");
            } catch (const std::exception& error) {
                whole = error.what();
            }
            try {
                inflateStreaming(c.input, c.size, "data");
            } catch (const std::exception& error) {
                streaming = error.what();
            }
            // Checks that the whole-buffer inflater threw at all, so two empty strings cannot pass
            // as equal.
            EXPECT_NE(whole, "");
            EXPECT_EQ(whole, streaming);
        }
    }

} // namespace
} // namespace brindlecast::swfread::test
