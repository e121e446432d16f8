/*
 * Tests the container reader and the file entry points. readSwfContainer splits a movie's bytes
 * into a header and a raw tag list. readSwfBytes goes on to decode the tags into a movie and
 * reports each structural fault as an error value with a fixed detail text, and readSwfFile adds
 * reading from disk. Movies are built from hex text with the SwfTestBytes helpers. The compressed
 * form zlib-compresses everything after the eight-byte prefix. Patching the length field pushes a
 * broken file past the length check, so that a later stage meets the fault.
 */
#include "FileBytes.h"
#include "SwfTestBytes.h"
#include "TempFolder.h"
#include "swfread/SwfFile.h"
#include "swfread/SwfMovie.h"

#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    // One show-frame at 2000 x 2000 twips, 12 frames per second.
    const char* const kOneFrameMovie
        = "46 57 53 06 19 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 01 "
          "00 40 00 00 00";

    // Builds the header the reader should give for kOneFrameMovie; only the signature differs
    // between the two forms. fileLength is 25 in both, so for the compressed form it is the
    // inflated size, not the size of the file.
    SwfHeader oneFrameHeader(const char* signature)
    {
        SwfHeader header;
        header.signature = signature;
        header.version = 6;
        header.fileLength = 25;
        // Holds the field width in bits, then minimum and maximum x, then minimum and maximum y,
        // in twips.
        header.frameSize = { 16, 0, 2000, 0, 2000 };
        // 0x0C00 keeps 12 in the high byte, the 12 frames per second of kOneFrameMovie.
        header.frameRate = 0x0C00;
        header.frameCount = 1;
        // The header length equals the offset of the first tag, which is why the show-frame below
        // sits at offset 21.
        header.headerLength = 21;
        return header;
    }

    TEST(SwfContainer, ReadsTheOneFrameMovieInBothForms)
    {
        const Bytes fws = hexBytes(kOneFrameMovie);
        // The compressed copy keeps the first eight bytes uncompressed with the signature changed
        // and compresses the rest. Its declared length still names the 25-byte inflated movie.
        const Bytes cws = concat(
            { hexBytes("43 57 53 06 19 00 00 00"), zlibCompress(std::span(fws).subspan(8)) });
        const struct {
            const char* name;
            Bytes bytes;
            const char* signature;
        } cases[] = { { "uncompressed", fws, "FWS" }, { "compressed", cws, "CWS" } };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The case name doubles as the source name passed to the reader.
            const auto file = readSwfContainer(c.bytes, c.name);
            ASSERT_TRUE(file) << file.error().detail;
            EXPECT_EQ(file.value().header, oneFrameHeader(c.signature));
            // Each tag is code, length, long-header flag, offset and body. The show-frame at 21
            // takes two bytes, putting the end tag at 23, and the end tag's two bytes close the
            // 25-byte movie.
            const std::vector<SwfTag> want { { TagCode::ShowFrame, 0, false, 21, {} },
                { TagCode::End, 0, false, 23, {} } };
            EXPECT_EQ(file.value().tags, want);
        }
    }

    TEST(SwfContainer, ReadsFrameRectanglesWiderThan16Bits)
    {
        // 40000 x 30000 twips need 17-bit fields: a 10-byte rectangle and a 22-byte header.
        const Bytes movie = hexBytes("46 57 53 06 18 00 00 00 88 00 01 38 80 00 00 3A 98 00 00 18 "
                                     "00 00 00 00");
        const auto file = readSwfContainer(movie, "wide");
        ASSERT_TRUE(file) << file.error().detail;
        // The reader sizes fields by the stored bit width, so the frame rate and count after the
        // wider rectangle are still found. 0x1800 is 24 in the high byte, and a declared frame
        // count of 0 is read as it stands.
        EXPECT_EQ(file.value().header.frameSize, (SwfRect { 17, 0, 40000, 0, 30000 }));
        EXPECT_EQ(file.value().header.headerLength, 22u);
        EXPECT_EQ(file.value().header.frameRate, 0x1800);
        EXPECT_EQ(file.value().header.frameCount, 0);
    }

    TEST(SwfContainer, KeepsLongHeadersAndUnknownTagsRaw)
    {
        const auto file = readSwfContainer(
            fwsMovie(hexBytes("BF 00 02 00 00 00 AA BB FF 3F 01 00 00 00 CC")), "raw");
        ASSERT_TRUE(file) << file.error().detail;
        // The test movie's header is 19 bytes long.
        const std::vector<SwfTag> want { { TagCode::DefineShape, 2, true, 19, { 0xAA, 0xBB } },
            { static_cast<TagCode>(255), 1, true, 27, { 0xCC } },
            { TagCode::End, 0, false, 34, {} } };
        EXPECT_EQ(file.value().tags, want);
    }

    // Overwrites the little-endian length field in bytes 4 to 7 of a copy. For example, 26 puts
    // 0x1A in byte 4 and zeros in bytes 5 to 7.
    Bytes withLength(Bytes movie, uint32_t length)
    {
        for (int i = 0; i < 4; ++i)
            movie[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
        return movie;
    }

    TEST(SwfContainer, RejectsBrokenFilesWithAClearError)
    {
        // Each broken input must fail with exactly this detail, which starts with the source name
        // "bad" given to readSwfBytes.
        const Bytes fws = hexBytes(kOneFrameMovie);
        const Bytes body = Bytes(fws.begin() + 8, fws.end());
        const Bytes cwsHeader = hexBytes("43 57 53 06 19 00 00 00");
        const Bytes compressed = zlibCompress(body);
        // Both bodies are one byte off the 17-byte body (25 declared minus the 8-byte prefix).
        // Compressed, they inflate to 16 and 18 bytes against the 17 the unchanged header expects.
        const Bytes shortBody(body.begin(), body.end() - 1);
        const Bytes longBody = concat({ body, { 0 } });
        const struct {
            const char* name;
            Bytes bytes;
            const char* error;
        } cases[] = {
            { "empty file", {}, "bad: the file holds 0 bytes, too few for a movie header" },
            { "not a movie", hexBytes("47 49 46 38 39 61 01 00"),
                "bad: not an SWF movie: it starts with 47 49 46" },
            { "length above the file", withLength(fws, 26),
                "bad: the header declares 26 bytes but the file holds 25" },
            { "length below the file", withLength(fws, 24),
                "bad: the header declares 24 bytes but the file holds 25" },
            { "length below the header", withLength(fws, 7),
                "bad: the header declares 7 bytes, fewer than the header itself" },
            { "length over the limit", withLength(fws, 0x40000001),
                "bad: the header declares 1073741825 bytes, more than the limit of 1073741824" },
            { "truncated frame rectangle", hexBytes("46 57 53 06 0A 00 00 00 80 00"),
                "bad: the movie header is truncated" },
            { "no end tag", withLength(Bytes(fws.begin(), fws.end() - 2), 23),
                "bad: the file ends without an end tag" },
            { "tag length past the end",
                withLength(
                    concat({ Bytes(fws.begin(), fws.begin() + 21), hexBytes("45 00 00 00") }), 25),
                "bad: tag 0 (code 1) at offset 21: its length 5 runs past the end of the file (2 "
                "bytes left)" },
            { "long tag header cut",
                withLength(
                    concat({ Bytes(fws.begin(), fws.begin() + 21), hexBytes("7F 00 01 00") }), 25),
                "bad: tag 0 (code 1) at offset 21: the long tag header is truncated" },
            { "bytes after the end tag", withLength(concat({ fws, { 0 } }), 26),
                "bad: 1 bytes follow the end tag" },
            { "compressed data not zlib", concat({ cwsHeader, hexBytes("12 34 56 78") }),
                "bad: the compressed movie is not valid zlib data (incorrect header check)" },
            { "compressed data cut short",
                concat({ cwsHeader, Bytes(compressed.begin(), compressed.end() - 5) }),
                "bad: the compressed movie is truncated: its zlib stream ends early" },
            { "compressed data too long", concat({ cwsHeader, zlibCompress(longBody) }),
                "bad: the compressed movie inflates to more than the expected 17 bytes" },
            { "compressed data too short", concat({ cwsHeader, zlibCompress(shortBody) }),
                "bad: the compressed movie inflates to 16 bytes instead of the expected 17" },
            { "bytes after the zlib stream", concat({ cwsHeader, compressed, { 0 } }),
                "bad: 1 bytes follow the end of the compressed movie" },
            // A header that claims almost the limit must not make the reader allocate it.
            { "compressed length far above the data",
                concat({ hexBytes("43 57 53 06 00 00 00 3F"), compressed }),
                "bad: the compressed movie inflates to 17 bytes instead of the expected "
                "1056964600" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Goes through readSwfBytes rather than readSwfContainer, so faults from either stage
            // surface with the same detail prefix.
            const auto file = readSwfBytes(c.bytes, "bad");
            ASSERT_FALSE(file);
            EXPECT_EQ(file.error().detail, c.error);
        }
    }

    // Every proper prefix of both forms must fail. From 8 bytes on, the uncompressed cuts are
    // retried with the length field set to the cut size. That passes the declared-length check, so
    // the failure has to come from the header or tag reader.
    TEST(SwfContainer, EveryTruncatedCopyFails)
    {
        const Bytes fws = hexBytes(kOneFrameMovie);
        const Bytes cws = cwsMovie(fws);
        // Pointers let the loop tell the uncompressed movie apart by address for the retry below.
        for (const Bytes* movie : { &fws, &cws }) {
            for (size_t length = 0; length < movie->size(); ++length) {
                SCOPED_TRACE(length);
                const Bytes cut(movie->begin(), movie->begin() + static_cast<ptrdiff_t>(length));
                EXPECT_FALSE(readSwfBytes(cut, "cut"));
                // With the length field mended, the cut reaches the tag reader.
                if (length >= 8 && movie == &fws)
                    EXPECT_FALSE(
                        readSwfBytes(withLength(cut, static_cast<uint32_t>(length)), "cut"));
            }
        }
    }

    // A missing path fails with a detail starting with the path and ": cannot open". Whatever
    // follows is not checked.
    TEST(SwfContainer, ReadsFilesAndNamesTheMissingOne)
    {
        const testsupport::TempFolder folder;
        const auto path = folder / "one_frame.swf";
        testsupport::writeFile(path, hexBytes(kOneFrameMovie));

        const auto movie = readSwfFile(path);
        ASSERT_TRUE(movie) << movie.error().detail;
        EXPECT_EQ(movie.value().timeline.frameCount(), 1u);

        const auto missing = readSwfFile(folder / "missing.swf");
        ASSERT_FALSE(missing);
        EXPECT_TRUE(
            missing.error().detail.starts_with((folder / "missing.swf").string() + ": cannot open"))
            << missing.error().detail;
    }

} // namespace
} // namespace brindlecast::swfread::test
