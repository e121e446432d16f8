/*
 * Builds a movie with the swfwrite tag classes, covering every tag kind the writer has over four
 * frames. It saves the movie plain and compressed and reads it back with readSwfFile to check each
 * field. The fixture owns a temporary folder and a Sources record. Each write() builds a fresh
 * movie, so the ids and source bytes the checks compare against are those of the latest write. A
 * last test cuts a full movie at every length and expects every cut to fail.
 */
#include "FileBytes.h"
#include "JpegFixture.h"
#include "SwfTestBytes.h"
#include "TempFolder.h"
#include "swfread/SwfFile.h"
#include "swfread/SwfMovie.h"
#include "swfread/SwfTagDecoders.h"
#include "swfwrite/ActionGetURL.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/BitmapFill.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/Color.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/DefineBitsJPEG2.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/ExportAssets.h"
#include "swfwrite/ExportedAsset.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/MovieTags.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/Rect.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfString.h"
#include "swfwrite/UnscaledBitmapFill.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    // What the writer was given, to compare the read movie with.
    struct Sources {
        // The exact bytes and ids handed to the writer; ids come from movie.Ids().Take() and are
        // used to look characters up after reading.
        Bytes jpeg;
        Bytes colorTable;
        Bytes pixels;
        U16 jpegId = 0;
        U16 bitmapId = 0;
        U16 pictureId = 0;
        U16 squareId = 0;
        U16 buttonId = 0;
    };

    ColorTransformWithAlpha* invisible()
    {
        // Read back, this transform shows hasMult set and alphaMult 0, which the button checks
        // expect.
        return new ColorTransformWithAlpha(1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    void addRectangleEdges(ShapeTag& shape, S32 width, S32 height)
    {
        // Up, right, down and left by the given sizes, so the outline ends where it began.
        // rectangleRecords expects the same order.
        shape.AddShapeRecord(new StraightEdgeRecord(0, height));
        shape.AddShapeRecord(new StraightEdgeRecord(width, 0));
        shape.AddShapeRecord(new StraightEdgeRecord(0, -height));
        shape.AddShapeRecord(new StraightEdgeRecord(-width, 0));
        shape.AddShapeRecord(new EndShapeRecord());
    }

    // The four flag arguments come in the order hitTest, down, over, up. So record 0 reads back
    // with up set and record 3 with hitTest set.
    DefineButton2* linkButton(U16 id, U16 stateCharacter)
    {
        auto* button = new DefineButton2(id, 0);
        for (int state = 0; state < 4; ++state)
            button->AddButtonRecord(new ButtonRecord2(state == 3, state == 2, state == 1,
                state == 0, stateCharacter, 1, new Matrix(), invisible()));
        auto* enter = new ButtonCondition();
        // Conditions 9 and 6 read back as flags 0x0001 and 0x0008.
        enter->AddCondition(9);
        enter->AddActionRecord(new ActionGetURL(new SwfString("x"), new SwfString("")));
        button->AddActionCondition(enter);
        auto* click = new ButtonCondition();
        click->AddCondition(6);
        click->AddActionRecord(new ActionGetURL(
            new SwfString("http://www.example.com/brindlecast/"), new SwfString("_blank")));
        button->AddActionCondition(click);
        return button;
    }

    // Every tag kind the writer has, over four frames.
    void buildMovie(MovieTags& movie, Sources& sources)
    {
        sources.jpeg = fixtures::makeJpeg({ .width = 16, .height = 8 });
        // 1024 table bytes, with byte i holding i · 3 wrapped to a byte, and 16 pixel bytes
        // counting down from 255. The values vary so that any misplaced byte shows in the
        // comparison.
        sources.colorTable.resize(256 * 4);
        for (size_t i = 0; i < sources.colorTable.size(); ++i)
            sources.colorTable[i] = static_cast<uint8_t>(i * 3);
        sources.pixels.resize(8 * 2);
        for (size_t i = 0; i < sources.pixels.size(); ++i)
            sources.pixels[i] = static_cast<uint8_t>(255 - i);

        movie.Add(new SetBackgroundColor(new BackgroundColor(0x10, 0x20, 0x30)));
        auto* jpeg = new DefineBitsJPEG2(
            movie.Ids().Take(), sources.jpeg.data(), static_cast<U32>(sources.jpeg.size()));
        sources.jpegId = jpeg->CharacterId();
        movie.Add(jpeg);
        auto* bitmap = new DefineBitsLossless2(
            movie.Ids().Take(), 3, 8, 2, 256, sources.colorTable.data(), sources.pixels.data());
        sources.bitmapId = bitmap->CharacterId();
        movie.Add(bitmap);

        // Rect takes minimum x, minimum y, maximum x, maximum y. 160 needs 8 magnitude bits plus a
        // sign, so it reads back with a 9-bit width.
        auto* picture = new DefineUnscaledBitmapShape(movie.Ids().Take(), new Rect(0, 0, 160, 40));
        // Reads back as a bitmap fill of type 0x41 with a scale of 0x140000 (20 in 16.16 fixed
        // point) each way. That value is below 2^21, so it needs 22 bits with the sign.
        picture->AddFillStyle(new UnscaledBitmapFill(0, sources.bitmapId));
        picture->FinishStyleArrays();
        picture->AddShapeRecord(
            new StyleChangeRecord(0, 0, 1, 0, 0, 0, 0, 0, 1, 0, nullptr, nullptr));
        addRectangleEdges(*picture, 160, 40);
        sources.pictureId = picture->CharacterId();
        movie.Add(picture);

        // Extremes of 110 need 7 bits plus a sign, giving the 8-bit width read back.
        auto* square = new DefineShape(movie.Ids().Take(), new Rect(-10, -10, 110, 110));
        square->AddSolidFillStyle(new Color(255, 0, 0));
        // Translation 200 and -100 need 9 bits and rotation ±0x100 needs 10, as the expected
        // photoFill matrix lists.
        square->AddFillStyle(new BitmapFill(
            0, sources.jpegId, new Matrix(1, 0x140000, 0x140000, 1, 0x100, -0x100, 200, -100)));
        square->AddLineStyle(20, new Color(0, 0, 255));
        square->FinishStyleArrays();
        square->AddShapeRecord(
            new StyleChangeRecord(0, 1, 1, 0, 1, 100, 0, 0, 2, 1, nullptr, nullptr));
        addRectangleEdges(*square, 100, 100);
        sources.squareId = square->CharacterId();
        movie.Add(square);

        auto* button = linkButton(movie.Ids().Take(), sources.squareId);
        sources.buttonId = button->CharacterId();
        movie.Add(button);

        // Frame 0: the picture at depth 1, and the square at depth 3 with name "sq", clip depth 5,
        // translation (200, -100) and the invisible transform.
        movie.Add(new PlaceObject2(
            0, 1, 1, 0, 1, sources.pictureId, new Matrix(), nullptr, 0, nullptr, 0));
        movie.Add(new PlaceObject2(1, 0, 1, 0, 3, sources.squareId,
            new Matrix(0, 0, 0, 0, 0, 0, 200, -100), invisible(), 0, new SwfString("sq"), 5));
        movie.Add(new ShowFrame());
        // Frame 1 removes depth 1 and places the button at depth 2 with ratio 7. Frames 2 and 3
        // repeat that list, and the exports come before the fourth show-frame, giving frameCount
        // 4.
        movie.Add(new RemoveObject(sources.pictureId, 1));
        movie.Add(new PlaceObject2(
            0, 1, 1, 0, 2, sources.buttonId, new Matrix(), nullptr, 7, nullptr, 0));
        movie.Add(new ShowFrame());
        movie.Add(new ShowFrame());
        auto* exports = new ExportAssets();
        exports->AddAsset(new ExportedAsset(sources.pictureId, new SwfString("pic1")));
        exports->AddAsset(new ExportedAsset(sources.squareId, new SwfString("pic2")));
        movie.Add(exports);
        movie.Add(new ShowFrame());
    }

    class SwfRoundTrip : public ::testing::Test
    {
    protected:
        // Builds a new movie on every call and saves it at 12 frames per second. EXPECT is used
        // rather than ASSERT, because gtest's fatal assertions need a function returning void.
        std::filesystem::path write(
            const char* name, U8 compressed, S32 width = 2000, S32 height = 800)
        {
            MovieTags movie;
            buildMovie(movie, sources);
            const auto path = folder / name;
            const Result<void> saved = movie.SaveMovie(path.c_str(), compressed, width, height, 12);
            EXPECT_TRUE(saved) << saved.error().detail;
            return path;
        }

        testsupport::TempFolder folder;
        Sources sources;
    };

    // A straight edge with only dx and dy set; the remaining fields keep their defaults, which the
    // read record must match.
    SwfShapeRecord edge(int32_t dx, int32_t dy)
    {
        SwfShapeRecord record;
        record.kind = SwfShapeRecord::Kind::StraightEdge;
        record.dx = dx;
        record.dy = dy;
        return record;
    }

    std::vector<SwfShapeRecord> rectangleRecords(
        SwfShapeRecord change, int32_t width, int32_t height)
    {
        // The trailing default record stands for the end record, which the reader's end record
        // must equal.
        return { change, edge(0, height), edge(width, 0), edge(0, -height), edge(-width, 0), {} };
    }

    TEST_F(SwfRoundTrip, ReadsBackEveryTagKindInBothForms)
    {
        for (const U8 compressed : { U8 { 0 }, U8 { 1 } }) {
            SCOPED_TRACE(compressed ? "compressed" : "uncompressed");
            const auto path = write(compressed ? "all.swf" : "all_plain.swf", compressed);
            const auto read = readSwfFile(path);
            ASSERT_TRUE(read) << read.error().detail;
            const SwfMovie& movie = read.value();

            EXPECT_EQ(movie.header.signature, compressed ? "CWS" : "FWS");
            EXPECT_EQ(movie.header.version, 6);
            EXPECT_EQ(movie.header.frameSize, (SwfRect { 16, 0, 2000, 0, 800 }));
            EXPECT_EQ(movie.header.frameRate, 0x0C00);
            EXPECT_EQ(movie.header.frameCount, 4);
            // Only the plain form's declared length is the file size, since the compressed form
            // declares its inflated size.
            if (!compressed)
                EXPECT_EQ(movie.header.fileLength, std::filesystem::file_size(path));
            EXPECT_EQ(movie.backgroundColor, (SwfColor { 0x10, 0x20, 0x30 }));

            const auto* jpeg = movie.character<SwfJpegBitmap>(sources.jpegId);
            ASSERT_NE(jpeg, nullptr);
            // DefineBitsJPEG2 data comes back flagged as wrapped, with the JPEG bytes unchanged.
            EXPECT_TRUE(jpeg->wrapped);
            EXPECT_EQ(jpeg->jpeg, sources.jpeg);

            const auto* bitmap = movie.character<SwfLosslessBitmap>(sources.bitmapId);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(*bitmap,
                (SwfLosslessBitmap { TagCode::DefineBitsLossless2, sources.bitmapId, 3, 8, 2, 256,
                    sources.colorTable, 8, sources.pixels }));

            const auto* picture = movie.character<SwfShape>(sources.pictureId);
            ASSERT_NE(picture, nullptr);
            SwfFillStyle pixelFill;
            pixelFill.kind = SwfFillStyle::Kind::Bitmap;
            pixelFill.type = 0x41;
            pixelFill.bitmapId = sources.bitmapId;
            pixelFill.matrix = { true, 22, 0x140000, 0x140000, false, 0, 0, 0, 0, 0, 0 };
            SwfShapeRecord fillOnly;
            fillOnly.kind = SwfShapeRecord::Kind::StyleChange;
            fillOnly.hasFillStyle1 = true;
            fillOnly.fillStyle1 = 1;
            EXPECT_EQ(*picture,
                (SwfShape { TagCode::DefineShape, sources.pictureId, { 9, 0, 160, 0, 40 },
                    { pixelFill }, {}, 1, 0, rectangleRecords(fillOnly, 160, 40) }));

            const auto* square = movie.character<SwfShape>(sources.squareId);
            ASSERT_NE(square, nullptr);
            SwfFillStyle red;
            red.color = { 255, 0, 0 };
            SwfFillStyle photoFill;
            photoFill.kind = SwfFillStyle::Kind::Bitmap;
            photoFill.type = 0x41;
            photoFill.bitmapId = sources.jpegId;
            photoFill.matrix
                = { true, 22, 0x140000, 0x140000, true, 10, 0x100, -0x100, 9, 200, -100 };
            SwfShapeRecord outlined = fillOnly;
            outlined.fillStyle1 = 2;
            outlined.hasLineStyle = true;
            outlined.lineStyle = 1;
            outlined.hasMoveTo = true;
            outlined.moveX = 100;
            EXPECT_EQ(*square,
                (SwfShape { TagCode::DefineShape, sources.squareId, { 8, -10, 110, -10, 110 },
                    { red, photoFill }, { { 20, { 0, 0, 255 } } }, 2, 1,
                    rectangleRecords(outlined, 100, 100) }));

            const auto* button = movie.character<SwfButton>(sources.buttonId);
            ASSERT_NE(button, nullptr);
            ASSERT_EQ(button->records.size(), 4u);
            for (size_t state = 0; state < 4; ++state) {
                const SwfButtonRecord& record = button->records[state];
                EXPECT_EQ(std::vector({ record.up, record.over, record.down, record.hitTest }),
                    std::vector({ state == 0, state == 1, state == 2, state == 3 }));
                EXPECT_EQ(record.characterId, sources.squareId);
                EXPECT_EQ(record.layer, 1);
                EXPECT_EQ(record.matrix, SwfMatrix {});
                EXPECT_TRUE(record.colorTransform.hasMult);
                EXPECT_EQ(record.colorTransform.alphaMult, 0);
            }
            ASSERT_EQ(button->conditions.size(), 2u);
            EXPECT_EQ(button->conditions[0].flags, 0x0001);
            EXPECT_EQ(button->conditions[0].actions.at(0).getUrl, (SwfGetUrl { "x", "" }));
            EXPECT_EQ(button->conditions[1].flags, 0x0008);
            EXPECT_EQ(button->conditions[1].actions.at(0).getUrl,
                (SwfGetUrl { "http://www.example.com/brindlecast/", "_blank" }));

            EXPECT_EQ(movie.exports,
                (std::vector<SwfAsset> {
                    { sources.pictureId, "pic1" }, { sources.squareId, "pic2" } }));

            const SwfTimeline& timeline = movie.timeline;
            ASSERT_EQ(timeline.frameCount(), 4u);
            const SwfDisplayObject* picturePlaced = timeline.objectAt(0, 1);
            ASSERT_NE(picturePlaced, nullptr);
            EXPECT_EQ(picturePlaced->characterId, sources.pictureId);
            const SwfDisplayObject* squarePlaced = timeline.objectAt(0, 3);
            ASSERT_NE(squarePlaced, nullptr);
            EXPECT_EQ(squarePlaced->characterId, sources.squareId);
            EXPECT_EQ(squarePlaced->name, "sq");
            EXPECT_EQ(squarePlaced->clipDepth, 5);
            EXPECT_EQ(squarePlaced->matrix.translateX, 200);
            EXPECT_TRUE(squarePlaced->colorTransform.has_value());
            // Frames 1 to 3 each hold two objects, the button at depth 2 and the square kept at
            // depth 3.
            for (size_t frame = 1; frame < 4; ++frame) {
                SCOPED_TRACE(frame);
                EXPECT_EQ(timeline.objectAt(frame, 1), nullptr);
                ASSERT_NE(timeline.objectAt(frame, 2), nullptr);
                EXPECT_EQ(timeline.objectAt(frame, 2)->characterId, sources.buttonId);
                EXPECT_EQ(timeline.objectAt(frame, 2)->ratio, 7);
                EXPECT_EQ(timeline.frame(frame).size(), 2u);
            }
        }
    }

    TEST_F(SwfRoundTrip, ReadsTheWideFrameOfLargeImages)
    {
        // 40000 and 30000 twips need 17-bit fields, as in the container test.
        const auto read = readSwfFile(write("wide.swf", 1, 40000, 30000));
        ASSERT_TRUE(read) << read.error().detail;
        EXPECT_EQ(read.value().header.frameSize, (SwfRect { 17, 0, 40000, 0, 30000 }));
    }

    TEST_F(SwfRoundTrip, EveryTruncatedCopyOfAFullMovieFails)
    {
        const Bytes fws = testsupport::readFileBytes(write("full.swf", 0));
        const Bytes cws = testsupport::readFileBytes(write("full_packed.swf", 1));
        ASSERT_TRUE(readSwfBytes(fws));
        ASSERT_TRUE(readSwfBytes(cws));
        // ASSERT stops at the first cut that reads, and the streamed length names it.
        for (size_t length = 0; length < fws.size(); ++length) {
            Bytes cut(fws.begin(), fws.begin() + static_cast<ptrdiff_t>(length));
            ASSERT_FALSE(readSwfBytes(cut)) << length;
            // With the length field mended, the cut reaches the tags.
            if (length >= 8) {
                // Sets the length field to the cut size, as withLength does in the container
                // tests, so the cut gets past the length check.
                for (int i = 0; i < 4; ++i)
                    cut[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
                ASSERT_FALSE(readSwfBytes(cut)) << length;
            }
        }
        for (size_t length = 0; length < cws.size(); ++length)
            ASSERT_FALSE(
                readSwfBytes(Bytes(cws.begin(), cws.begin() + static_cast<ptrdiff_t>(length))))
                << length;
    }

} // namespace
} // namespace brindlecast::swfread::test
