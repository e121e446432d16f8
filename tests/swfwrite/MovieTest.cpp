/*
 * Saves whole movies to a temporary file and checks the file's bytes. The uncompressed FWS form is
 * compared byte for byte; the CWS form is checked by inflating everything after its 8-byte header.
 * Further tests check that each MovieTags hands out its own character ids from 1 to 65535. They
 * also check that a frame count past the 16-bit header field is written as 65535 and reported as
 * clamped. Build lambdas fill a MovieTags, and the fixture's Save writes it out and reads the file
 * back.
 */
#include "ByteVectors.h"
#include "FileBytes.h"
#include "TempFolder.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/Color.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/MovieTags.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/Rect.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"

#include <functional>

using namespace brindlecast;
using namespace swfwritetest;
using brindlecast::testsupport::readFileBytes;
using brindlecast::testsupport::TempFolder;

namespace
{

// Shape `id`: the red square with a black outline, bounds -10..110.
DefineShape* RedSquare(U16 id)
{
    auto* shape = new DefineShape(id, new Rect(-10, -10, 110, 110));
    shape->AddSolidFillStyle(new Color(255, 0, 0));
    shape->AddLineStyle(20, new Color(0, 0, 0));
    // The style arrays must be finished before any shape record is added; the death tests show
    // that a style added after this, or a record added before it, fails a check.
    shape->FinishStyleArrays();
    shape->AddShapeRecord(new StyleChangeRecord(0, 1, 1, 0, 1, 100, 0, 0, 1, 1, nullptr, nullptr));
    // The four edges add up to (0, 0), so the outline closes where it started.
    shape->AddShapeRecord(new StraightEdgeRecord(0, 100));
    shape->AddShapeRecord(new StraightEdgeRecord(-100, 0));
    shape->AddShapeRecord(new StraightEdgeRecord(0, -100));
    shape->AddShapeRecord(new StraightEdgeRecord(100, 0));
    shape->AddShapeRecord(new EndShapeRecord());
    return shape;
}

// A single ShowFrame gives a frame count of 1 and adds its 2-byte tag, 40 00.
void OneFrame(MovieTags& movie)
{
    movie.Add(new ShowFrame());
}

struct MovieVector {
    std::string name;
    std::function<void(MovieTags&)> build;
    S32 width;
    S32 height;
    S32 frameRate;
    Bytes want;
};

class Movie : public ::testing::Test
{
protected:
    // Defaults to 2000 x 2000 twips at 12 frames per second. A failed save fails the test, but
    // whatever the file then holds is still returned.
    Bytes Save(
        MovieTags& movie, U8 compressed, S32 width = 2000, S32 height = 2000, S32 frameRate = 12)
    {
        const std::string path = folder.file("movie.swf");
        const Result<void> result
            = movie.SaveMovie(path.c_str(), compressed, width, height, frameRate);
        // gtest evaluates the streamed detail only when the check fails, so error() is never asked
        // of a successful result.
        EXPECT_TRUE(result.ok()) << result.error().detail;
        return readFileBytes(path);
    }

    TempFolder folder;
};

} // namespace

TEST_F(Movie, UncompressedFiles)
{
    // The first vector is 25 bytes (0x19): 8 for signature, version and length, then a 9-byte
    // frame rectangle (5 + 4 x 16 bits). Then come rate 00 0C (12.0), count 01 00, ShowFrame 40 00
    // and the end tag 00 00. At rate 300 only the low byte survives: 300 = 0x12C, so 2C is
    // written.
    const MovieVector vectors[] = {
        { "one show frame", OneFrame, 2000, 2000, 12,
            hexBytes(
                "46 57 53 06 19 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 01 00 40 00 00 00") },
        { "empty movie", [](auto&) {}, 2000, 2000, 12,
            hexBytes("46 57 53 06 17 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 00 00 00 00") },
        { "frame rate 300 keeps its low byte", OneFrame, 2000, 2000, 300,
            hexBytes(
                "46 57 53 06 19 00 00 00 80 00 00 3E 80 00 00 3E 80 00 2C 01 00 40 00 00 00") },
        { "background, shape, placement, frame",
            [](auto& movie) {
                movie.Add(new SetBackgroundColor(new BackgroundColor(255, 255, 255)));
                movie.Add(RedSquare(1));
                movie.Add(new PlaceObject2(0, 1, 1, 0, 1, 1, new Matrix(), nullptr, 0, nullptr, 0));
                movie.Add(new ShowFrame());
            },
            2400, 2400, 12,
            hexBytes("46 57 53 06 4A 00 00 00 80 00 00 4B 00 00 00 4B 00 00 0C 01 00 43 02 FF FF FF"
                     "A0 00 01 00 47 B3 77 B3 70 01 00 FF 00 00 01 14 00 00 00 00 11 35 0C 80 1E CB"
                     "26 C4 E6 CC E6 C3 20 00 88 06 16 01 00 01 00 00 00 00 40 00 00 00") },
        // Largest size the 16-bit frame rectangle holds.
        { "32767 twips square keeps the 21-byte header", OneFrame, 32767, 32767, 12,
            hexBytes(
                "46 57 53 06 19 00 00 00 80 00 03 FF F8 00 03 FF F8 00 0C 01 00 40 00 00 00") },
        // 40000 twips needs 17-bit fields: 5 + 4 x 17 bits, 10 bytes.
        { "40000 twips wide widens the frame rectangle", OneFrame, 40000, 1000, 12,
            hexBytes(
                "46 57 53 06 1A 00 00 00 88 00 01 38 80 00 00 01 F4 00 00 0C 01 00 40 00 00 00") },
    };
    for (const MovieVector& v : vectors) {
        SCOPED_TRACE(v.name);
        MovieTags movie;
        v.build(movie);
        // Each vector builds into its own fresh MovieTags and is saved uncompressed.
        EXPECT_TRUE(sameBytes(Save(movie, 0, v.width, v.height, v.frameRate), v.want));
    }
}

TEST_F(Movie, CompressedOneFrame)
{
    MovieTags movie;
    OneFrame(movie);
    const Bytes file = Save(movie, 1);
    ASSERT_GT(file.size(), 9u);
    // The signature becomes CWS, while the version and the length 25 stay those of the
    // uncompressed file.
    EXPECT_TRUE(
        sameBytes(Bytes(file.begin(), file.begin() + 8), hexBytes("43 57 53 06 19 00 00 00")));
    // 0x78 is the usual first byte of a zlib header.
    EXPECT_EQ(file[8], 0x78) << "zlib header";
    // Everything from byte 8 on must inflate to the body of the uncompressed one-frame file.
    EXPECT_TRUE(sameBytes(Inflate(file.data() + 8, file.size() - 8),
        hexBytes("80 00 00 3E 80 00 00 3E 80 00 0C 01 00 40 00 00 00")));
}

TEST_F(Movie, CompressedIsTheUncompressedFileDeflated)
{
    // Noise bitmaps compress badly, so the zlib output spans many 32000-byte chunks, and every
    // bitmap's data is spliced in from outside the movie stream.
    auto build = [](MovieTags& movie) {
        // The seed restarts at 12345 on every call, so both movies get identical tables and pixels
        // and must differ only in compression.
        U32 seed = 12345;
        Bytes table(1024);
        Bytes pixels(200 * 120);
        for (int picture = 0; picture < 4; ++picture) {
            for (U8& byte : table)
                byte = static_cast<U8>((seed = seed * 1103515245 + 12345) >> 16);
            for (U8& byte : pixels)
                byte = static_cast<U8>((seed = seed * 1103515245 + 12345) >> 16);
            // Ids come from the movie's own counter, so each of the two movies numbers its bitmaps
            // 1 to 4.
            auto* bitmap = new DefineBitsLossless2(
                movie.Ids().Take(), 3, 200, 120, 256, table.data(), pixels.data());
            movie.Add(bitmap);
            movie.Add(new ShowFrame());
        }
    };
    MovieTags plain;
    build(plain);
    const Bytes fws = Save(plain, 0);
    MovieTags packed;
    build(packed);
    const Bytes cws = Save(packed, 1);

    // Noise barely shrinks, so the uncompressed file must hold more than the four pictures' 200 x
    // 120 pixel bytes.
    ASSERT_GT(fws.size(), 4u * 200 * 120);
    ASSERT_GT(cws.size(), 8u);
    // The CWS header carries the FWS file's version and uncompressed length unchanged.
    EXPECT_TRUE(sameBytes(Bytes(cws.begin(), cws.begin() + 8),
        concat({ hexBytes("43 57 53"), Bytes(fws.begin() + 3, fws.begin() + 8) })));
    EXPECT_TRUE(
        sameBytes(Inflate(cws.data() + 8, cws.size() - 8), Bytes(fws.begin() + 8, fws.end())));
}

// Whatever became of the movie before (written, failed, abandoned half-built), the next one
// numbers its characters from 1.
TEST_F(Movie, EveryMovieNumbersItsCharactersFromOne)
{
    const struct {
        const char* name;
        const char* target; // where the earlier movie goes; null: never saved
    } earlier[] = {
        { "after a written movie", "m.swf" },
        { "after a movie that could not be written", "missing/m.swf" },
        { "after a movie never saved", nullptr },
    };
    for (const auto& e : earlier) {
        SCOPED_TRACE(e.name);
        {
            MovieTags movie;
            movie.Add(RedSquare(movie.Ids().Take()));
            movie.Add(RedSquare(movie.Ids().Take()));
            // The result is ignored: the "missing" folder does not exist, so that case saves
            // nothing.
            if (e.target != nullptr)
                (void)movie.SaveMovie(folder.file(e.target).c_str(), 1, 2000, 2000, 12);
        }
        MovieTags next;
        // The new movie starts at 1, whatever happened to the earlier one.
        EXPECT_EQ(next.Ids().Take(), 1);
    }
}

// Two movies assembled side by side (as on two threads) each number their own characters.
TEST_F(Movie, EachMovieHandsOutItsOwnIds)
{
    MovieTags movie;
    MovieTags other;
    // The interleaved takes show that each MovieTags keeps its own counter.
    EXPECT_EQ(movie.Ids().Take(), 1);
    EXPECT_EQ(other.Ids().Take(), 1);
    EXPECT_EQ(other.Ids().Take(), 2);
    EXPECT_EQ(movie.Ids().Take(), 2);
}

TEST_F(Movie, IdsEndAt65535AndSayHowManyAreLeft)
{
    MovieTags movie;
    CharacterIds& ids = movie.Ids();
    // Ids run from 1 to 65535, so 65535 are available at the start.
    EXPECT_EQ(ids.Left(), 65535u);
    // This loop takes 65533 ids, 1 through 65533, which leaves 65534 and 65535.
    for (int i = 1; i < 65534; ++i)
        (void)ids.Take();
    EXPECT_EQ(ids.Left(), 2u);
    EXPECT_EQ(ids.Take(), 65534);
    EXPECT_EQ(ids.Take(), 65535);
    EXPECT_EQ(ids.Left(), 0u);
    MovieTags next;
    // Exhausting one movie's ids leaves a new movie's ids untouched.
    EXPECT_EQ(next.Ids().Left(), 65535u);
}

TEST_F(Movie, FrameCountAboveTheHeaderLimitIsCappedAndReported)
{
    struct Case {
        U32 frames;
        bool clamped;
        Bytes headerCount;
    };
    // 65537 frames are clamped and written as FF FF; 65534 is written little-endian as FE FF.
    for (const Case& c : { Case { 65535, false, hexBytes("FF FF") },
             Case { 65537, true, hexBytes("FF FF") }, Case { 65534, false, hexBytes("FE FF") } }) {
        SCOPED_TRACE(c.frames);
        MovieTags movie;
        for (U32 i = 0; i < c.frames; ++i)
            movie.Add(new ShowFrame());
        EXPECT_EQ(movie.FrameCount(), c.frames);
        EXPECT_EQ(movie.FrameCountClamped(), c.clamped);
        const Bytes file = Save(movie, 0);
        // The file is 23 bytes of header and end tag, plus 2 bytes per ShowFrame; for example,
        // 65535 frames give 131093 bytes.
        ASSERT_EQ(file.size(), 23u + 2 * c.frames);
        // The frame count sits at bytes 19 and 20: after the 8-byte header, the 9-byte rectangle
        // and the 2-byte rate.
        EXPECT_TRUE(sameBytes(Bytes(file.begin() + 19, file.begin() + 21), c.headerCount));
    }
}
