// Pictures with transparency as the conversion stores them (lossless bitmaps with premultiplied
// colours, or a JPEG with an alpha plane), read back and drawn over the background.
#include "MovieTestSupport.h"
#include "PlayerTestSupport.h"
#include "SdkMovie.h"
#include "conversion/LossyPicture.h"
#include "conversion/PictureBitmap.h"
#include "player/BitmapDecoding.h"
#include "project/ProjectOptions.h"
#include "swfread/SwfMovie.h"
#include "swfread/SwfTag.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/CharacterIds.h"
#include "swfwrite/SetBackgroundColor.h"

#include <functional>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace brindlecast;

namespace
{

// The same colour is written into each movie's background tag and used to build each expected
// picture, so any transparent or partly transparent pixel must come out blended with exactly this
// colour.
const QColor kBackground(40, 90, 200);

// Pixels are appended row by row with x varying fastest, four bytes each in red, green, blue,
// alpha order, taken unpremultiplied from the QRgb. A 5 by 3 picture ends with 60 bytes.
imaging::RgbaImage pictureOf(int width, int height, const std::function<QRgb(int, int)>& rgba)
{
    imaging::RgbaImage picture { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = rgba(x, y);
            picture.pixels.insert(picture.pixels.end(),
                { U8(qRed(pixel)), U8(qGreen(pixel)), U8(qBlue(pixel)), U8(qAlpha(pixel)) });
        }
    return picture;
}

// Four colours, one half transparent, one nearly transparent, one fully.
imaging::RgbaImage fewColoursWithAlpha()
{
    // Colour (x + y) % 4 gives a diagonal pattern: (0,0) gets the half-transparent colour, (1,0)
    // the fully transparent one, and (2,0) white. Only four colours fit in a small table, so the
    // lossless case expects format 3.
    const QRgb colours[] = { qRgba(200, 100, 50, 128), qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255),
        qRgba(10, 250, 30, 3) };
    return pictureOf(5, 3, [&](int x, int y) { return colours[(x + y) % 4]; });
}

imaging::RgbaImage manyColoursWithAlpha()
{
    // Red x*12 and green y*12 differ for every one of the 400 pixels, so there are 400 colours.
    // That is more than a 256-entry table holds, which is why this case expects format 5.
    return pictureOf(20, 20,
        [](int x, int y) { return qRgba(x * 12, y * 12, 255 - x * 6, (x * 13 + y * 7) % 256); });
}

imaging::RgbaImage fewOpaqueColours()
{
    // Twelve opaque colours, one per pixel of the 6 by 2 grid, are few enough for a colour table,
    // so format 3 is expected without alpha.
    return pictureOf(6, 2, [](int x, int y) { return qRgb(x * 40, y * 90, 7); });
}

imaging::RgbaImage manyOpaqueColours()
{
    // The pairs x*15 and y*15 are all distinct over 17 by 17 pixels, giving 289 colours, just over
    // the 256 a table can hold, so format 5 is expected.
    return pictureOf(17, 17, [](int x, int y) { return qRgb(x * 15, y * 15, (x * y) % 256); });
}

// A smooth picture, so that a JPEG of it stays close to it.
imaging::RgbaImage smoothWithAlpha()
{
    // Alpha rises by 8 per column, from 0 at x 0 to 248 at x 31, so the JPEG needs an alpha plane.
    return pictureOf(
        32, 16, [](int x, int y) { return qRgba(100 + x * 3, 60 + y * 4, 150, x * 8); });
}

imaging::RgbaImage smoothOpaque()
{
    // Its 16 by 16 size, 256 pixels, sets the alpha length that the last test's planes are
    // measured against.
    return pictureOf(16, 16, [](int x, int y) { return qRgb(200 - x * 4, 80 + y * 5, 120); });
}

// A movie of the picture's size showing it on the background.
std::string movieOf(const std::string& path, const imaging::RgbaImage& picture,
    const std::function<S32(TagList&)>& build)
{
    SdkMovie movie;
    movie.tags().Add(new SetBackgroundColor(
        new BackgroundColor(kBackground.red(), kBackground.green(), kBackground.blue())));
    TagList tags(movie.tags().Ids());
    const S32 shape = build(tags);
    const auto kept = tags.TakeKeptBytes();
    // Each built tag is released into the movie, after the background tag and before the placement
    // and frame that show it.
    for (auto& tag : tags.TakeTags())
        movie.tags().Add(tag.release());
    // The returned shape is placed at depth 1 in the single frame.
    movie.place(U16(shape), 1);
    movie.showFrame();
    // The stage is given in twips, 20 per pixel, so the rendered frame has the picture's own size:
    // 5 by 3 pixels become 100 by 60 twips.
    return movie.save(path, 20 * picture.width, 20 * picture.height);
}

TEST(AlphaPictures, LosslessPicturesTakeTheSmallestExactFormAndShowTheBackgroundThrough)
{
    const struct {
        const char* name;
        imaging::RgbaImage picture;
        TagCode code;
        uint8_t format;
    } cases[] = {
        { "few colours with partial alpha", fewColoursWithAlpha(), TagCode::DefineBitsLossless2,
            3 },
        { "many colours with partial alpha", manyColoursWithAlpha(), TagCode::DefineBitsLossless2,
            5 },
        { "few opaque colours", fewOpaqueColours(), TagCode::DefineBitsLossless, 3 },
        { "many opaque colours", manyOpaqueColours(), TagCode::DefineBitsLossless, 5 },
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path
            = movieOf(folder.file("lossless.swf"), c.picture, [&](TagList& tags) {
                  // The lossless bitmap chooses its own tag and format; the case only states which
                  // ones it expects.
                  return BuildCompositePicture(tags, MakePictureBitmap(c.picture));
              });
        const swfread::SwfMovie movie = readMovie(path);
        // The bitmap is looked up as character 1, the first id given out by the movie's allocator
        // after the background tag.
        const auto* bitmap = movie.character<swfread::SwfLosslessBitmap>(1);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->code, c.code);
        EXPECT_EQ(bitmap->format, c.format);
        // An empty difference string means a match, and no tolerance is passed, so lossless output
        // must be exact.
        EXPECT_EQ(
            imageDifference(renderFrame(path, 0).image,
                pictureOnStage(c.picture, QSize(c.picture.width, c.picture.height), kBackground)),
            "");
    }
}

TEST(AlphaPictures, LossyPicturesKeepTheirAlphaBesideTheJpeg)
{
    const struct {
        const char* name;
        imaging::RgbaImage picture;
        TagCode code;
    } cases[] = {
        { "with alpha", smoothWithAlpha(), TagCode::DefineBitsJPEG3 },
        { "opaque", smoothOpaque(), TagCode::DefineBitsJPEG2 },
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = movieOf(folder.file("lossy.swf"), c.picture, [&](TagList& tags) {
            // Any failure is recorded with its detail by the EXPECT, without ending the test at
            // once.
            const auto shape = BuildLossyPicture(tags, c.picture, kDefaultLossyQuality, "p.webp");
            EXPECT_TRUE(shape) << shape.error().detail;
            return shape.value();
        });
        const swfread::SwfMovie movie = readMovie(path);
        const auto* bitmap = movie.character<swfread::SwfJpegBitmap>(1);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->code, c.code);
        // Only the opaque picture should lack an alpha plane; the picture with alpha must carry
        // one beside its JPEG.
        EXPECT_EQ(bitmap->alpha.empty(), c.code == TagCode::DefineBitsJPEG2);
        EXPECT_EQ(
            imageDifference(renderFrame(path, 0).image,
                pictureOnStage(c.picture, QSize(c.picture.width, c.picture.height), kBackground),
                6),
            "");
    }
}

TEST(AlphaPictures, AJpegWhoseAlphaPlaneDoesNotFitItIsNotDrawn)
{
    std::vector<uint8_t> jpeg;
    CharacterIds ids;
    TagList tags(ids);
    // The opaque 16 by 16 picture gives a JPEG with no alpha of its own, so the planes below alone
    // decide the outcome.
    ASSERT_TRUE(BuildLossyPicture(tags, smoothOpaque(), 90, "p.webp"));
    jpeg = tags.TakeKeptBytes().front();
    // compressBound sizes the buffer for the worst case, compress writes the real length back into
    // size, and resize trims the buffer to it.
    const auto compressed = [](std::vector<uint8_t> plane) {
        uLongf size = compressBound(uLong(plane.size()));
        std::vector<uint8_t> out(size);
        compress(out.data(), &size, plane.data(), uLong(plane.size()));
        out.resize(size);
        return out;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> alpha;
        const char* want;
    } cases[] = {
        { "a pixel short", compressed(std::vector<uint8_t>(16 * 16 - 1, 9)),
            "the alpha data inflates to 255 bytes instead of the expected 256" },
        { "not zlib data", { 1, 2, 3, 4 },
            "the alpha data is not valid zlib data (incorrect header check)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swfread::SwfJpegBitmap bitmap;
        // The tag is built by hand as a JPEG3 so the decoder must check the alpha plane against
        // the JPEG's pixel count.
        bitmap.code = TagCode::DefineBitsJPEG3;
        bitmap.jpeg = jpeg;
        bitmap.alpha = c.alpha;
        const auto decoded = player::decodeJpegBitmap(bitmap);
        // The decoder returns either an image or a message; the message is what a rejected bitmap
        // produces.
        ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
        EXPECT_EQ(std::get<std::string>(decoded), c.want);
    }
}

} // namespace
