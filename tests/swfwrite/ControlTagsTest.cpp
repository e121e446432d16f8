/*
 * Checks the exact bytes that control tags write, and that a movie counts frames by its ShowFrame
 * tags only. Each vector builds one tag in a fresh stream through CheckVectors. Export gathers
 * named assets into a single ExportAssets tag. Each tag starts with a short header: the code
 * shifted left by 6 bits, or-ed with the body length, written little-endian.
 */
#include "ByteVectors.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/ExportAssets.h"
#include "swfwrite/ExportedAsset.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/MovieTags.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// Wraps each (id, name) pair in an ExportedAsset; an empty list still writes the tag with a count
// of 0. For example, 02 0E is 0x0E02: code 56, length 2, which holds only the 00 00 count.
void Export(SwfStream& stream, std::initializer_list<std::pair<U16, const char*>> items)
{
    ExportAssets tag;
    for (const auto& [id, name] : items)
        tag.AddAsset(new ExportedAsset(id, new SwfString(name)));
    tag.Write(stream);
}

} // namespace

TEST(ControlTags, WireForms)
{
    CheckVectors({
        { "place a character with identity matrix and ratio 0",
            [](auto& s) {
                // The header 88 06 reads 0x0688: code 26, length 8. The body is flags 0x16, a
                // 2-byte depth, a 2-byte id, a one-byte identity matrix and a 2-byte ratio.
                PlaceObject2(0, 1, 1, 0, 1, 2, new Matrix(), nullptr, 0, nullptr, 0).Write(s);
            },
            hexBytes("88 06 16 01 00 02 00 00 00 00") },
        { "place with a name before the clip depth",
            [](auto& s) {
                PlaceObject2(1, 0, 1, 0, 3, 4, new Matrix(), nullptr, 0, new SwfString("ab"), 5)
                    .Write(s);
            },
            hexBytes("8B 06 66 03 00 04 00 00 61 62 00 05 00") },
        { "move the character at a depth, nothing else",
            [](auto& s) {
                // Only the move flag 0x01 is set, so the length is 3: the flags byte and the
                // 2-byte depth.
                PlaceObject2(0, 0, 0, 1, 7, 9, nullptr, nullptr, 0, nullptr, 0).Write(s);
            },
            hexBytes("83 06 01 07 00") },
        { "remove", [](auto& s) { RemoveObject(2, 1).Write(s); }, hexBytes("44 01 02 00 01 00") },
        { "white background, alpha never written",
            [](auto& s) {
                auto* white = new BackgroundColor(255, 255, 255);
                // Even with alpha requested, the tag's body holds 3 bytes, red, green and blue, as
                // its header 43 02 (length 3) shows.
                white->SetWriteAlpha(true);
                SetBackgroundColor(white).Write(s);
            },
            hexBytes("43 02 FF FF FF") },
        { "show frame", [](auto& s) { ShowFrame().Write(s); }, hexBytes("40 00") },
        { "export of one asset",
            [](auto& s) {
                // The header 06 0E gives code 56 and length 6: the count 1, the id 1, then "a" and
                // its terminating zero.
                Export(s, { { 1, "a" } });
            },
            hexBytes("06 0E 01 00 01 00 61 00") },
        { "export of two assets",
            [](auto& s) {
                Export(s, { { 1, "pic1" }, { 3, "pic2" } });
            },
            hexBytes("10 0E 02 00 01 00 70 69 63 31 00 03 00 70 69 63 32 00") },
        { "export of nothing", [](auto& s) { Export(s, {}); }, hexBytes("02 0E 00 00") },
    });
}

TEST(ControlTags, OnlyShowFrameCountsFrames)
{
    MovieTags movie;
    movie.Add(new SetBackgroundColor(new BackgroundColor(0, 0, 0)));
    movie.Add(new ShowFrame());
    movie.Add(new RemoveObject(1, 1));
    movie.Add(new ShowFrame());
    // Two ShowFrame tags among four tags give 2; the background tag and the remove tag add
    // nothing.
    EXPECT_EQ(movie.FrameCount(), 2u);
    // A count of 2 lies far below the header's 16-bit limit, so nothing is clamped.
    EXPECT_FALSE(movie.FrameCountClamped());
}
