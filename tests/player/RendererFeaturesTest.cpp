// What the renderer draws of movies built with the project's writer beyond the packing modes:
// fill sides, lines, placement, bitmap fills, and what it leaves out of hostile movies.
#include "MovieTestSupport.h"
#include "PlayerTestSupport.h"
#include "SdkMovie.h"
#include "swfread/SwfMovie.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"

#include <gtest/gtest.h>
#include <map>

using namespace brindlecast;

namespace
{

player::MovieRenderer readRenderer(const std::string& path)
{
    auto movie = swfread::readSwfFile(path);
    EXPECT_TRUE(movie.ok()) << movie.error().detail;
    return player::MovieRenderer(movie.ok() ? std::move(movie).value() : swfread::SwfMovie {});
}

// The stage in pixels with a rectangle of one colour on white.
QImage whiteWithRectangle(QSize stage, const QRect& rect, const QColor& color)
{
    QImage image(stage, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, color.rgb());
    return image;
}

class RendererFeatures : public ::testing::Test
{
protected:
    TempFolder folder;
    SdkMovie movie;
};

} // namespace

TEST_F(RendererFeatures, FillStyleZeroAndOneFillTheSameRegionFromEitherSide)
{
    for (const bool fillOnLeft : { false, true }) {
        SdkMovie sides;
        sides.place(sides.addRectangle(40, 60, 100, 80, 0xFF0000, fillOnLeft), 1);
        sides.showFrame();
        const auto drawn = renderFrame(sides.save(folder.file("sides.swf"), 200, 200), 0);
        EXPECT_EQ(imageDifference(drawn.image,
                      whiteWithRectangle({ 10, 10 }, QRect(2, 3, 5, 4), QColor(255, 0, 0))),
            "")
            << (fillOnLeft ? "fill style 0" : "fill style 1");
    }
}

TEST_F(RendererFeatures, PlacementMatrixMovesAndScalesAndLinesAreStroked)
{
    // A 2 x 2 pixel square scaled 3 times and moved by (20, 40) pixels.
    movie.place(movie.addRectangle(0, 0, 40, 40, 0x00FF00), 1, 400, 800, 3 << 16);
    movie.place(movie.addRectangle(100, 100, 200, 200, 0x0000FF, false, 40), 2);
    movie.showFrame();
    const auto drawn = renderFrame(movie.save(folder.file("placed.swf"), 2000, 2000), 0);
    ASSERT_EQ(drawn.image.size(), QSize(100, 100));
    EXPECT_EQ(QColor(drawn.image.pixel(20, 40)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(drawn.image.pixel(25, 45)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(drawn.image.pixel(26, 46)), QColor(Qt::white));
    EXPECT_EQ(QColor(drawn.image.pixel(19, 40)), QColor(Qt::white));
    // The blue square from 5 to 15 pixels, its 2-pixel black line centred on the edge.
    EXPECT_EQ(QColor(drawn.image.pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(drawn.image.pixel(4, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(drawn.image.pixel(15, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(drawn.image.pixel(2, 10)), QColor(Qt::white));
}

TEST_F(RendererFeatures, ColourTransformMultipliesAndAdds)
{
    const U16 square = movie.addRectangle(0, 0, 200, 200, 0xC08040);
    // Red halved, green plus 32, alpha kept.
    movie.tags().Add(new PlaceObject2(0, 0, 1, 0, 1, square, new Matrix(),
        new ColorTransformWithAlpha(1, 1, 128, 256, 256, 256, 0, 32, 0, 0), 0, nullptr, 0));
    movie.showFrame();
    const auto drawn = renderFrame(movie.save(folder.file("cxform.swf"), 200, 200), 0);
    EXPECT_EQ(QColor(drawn.image.pixel(5, 5)), QColor(0x60, 0xA0, 0x40));
}

TEST_F(RendererFeatures, ClippedBitmapFillsShowTheBitmapOnceAndTiledOnesRepeatIt)
{
    const std::vector<U8> table { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0 };
    for (const bool tiled : { false, true }) {
        SdkMovie bitmaps;
        // A 2 x 2 bitmap (red, green / blue, transparent) stored 4 pixels wide, the padding
        // of index 0 (red), in an 8 x 4 pixel shape.
        bitmaps.place(bitmaps.addBitmapShape(2, 2, table, 160, 80, tiled), 1);
        bitmaps.showFrame();
        const auto drawn = renderFrame(bitmaps.save(folder.file("bitmap.swf"), 160, 80), 0);
        const char* rows[2][4] = {
            { "RGRRWWWW", "BWRRWWWW", "WWWWWWWW", "WWWWWWWW" }, // clipped
            { "RGRRRGRR", "BWRRBWRR", "RGRRRGRR", "BWRRBWRR" }, // tiled
        };
        const std::map<char, QColor> colors { { 'R', QColor(255, 0, 0) },
            { 'G', QColor(0, 255, 0) }, { 'B', QColor(0, 0, 255) }, { 'W', QColor(Qt::white) } };
        QImage want(8, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                want.setPixel(x, y, colors.at(rows[tiled][y][x]).rgb());
        EXPECT_EQ(imageDifference(drawn.image, want), "") << (tiled ? "tiled" : "clipped");
    }
}

TEST_F(RendererFeatures, WhatCannotBeDrawnIsNamedAndTheRestDrawn)
{
    const U16 square = movie.addRectangle(0, 0, 40, 40, 0xFF0000);
    // A button whose up state shows itself.
    const U16 button = movie.addSelfShowingButton(1, true);
    const U16 huge = movie.addRectangle(0, 0, 40000, 40000, 0x00FF00);
    movie.addUnknownTag(14); // DefineSound
    movie.place(square, 1);
    movie.place(button, 2);
    movie.place(77, 3); // never defined
    movie.place(huge, 4, 0, 0, 0x3FFF0000); // scaled 16383 times: 33 million pixels wide
    movie.tags().Add(new PlaceObject2(
        1, 0, 1, 0, 5, square, new Matrix(), nullptr, 0, nullptr, 9)); // a clipping layer
    movie.showFrame();
    auto renderer = readRenderer(movie.save(folder.file("hostile.swf"), 200, 200));

    EXPECT_EQ(renderer.skippedTags(),
        std::vector<std::string> { "tag 3 (code 14) at offset 117 is not played" });
    const player::RenderedFrame drawn = renderer.render(0);
    EXPECT_EQ(drawn.skipped,
        (std::vector<std::string> {
            "buttons nested deeper than 8 are not drawn (button 2)",
            "character 77 is not defined",
            "shape 3 reaches too far beyond the stage to draw",
            "clipping layers are not drawn (depth 5)",
        }));
    EXPECT_EQ(QColor(drawn.image.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(drawn.image.pixel(5, 5)), QColor(Qt::white));
}

TEST_F(RendererFeatures, StagesBeyondThePictureLimitsAreRefused)
{
    movie.place(movie.addRectangle(0, 0, 40, 40, 0xFF0000), 1);
    movie.showFrame();
    auto renderer = readRenderer(movie.save(folder.file("huge.swf"), 32000, 40));
    const struct {
        double scale;
        std::string error;
    } cases[] = {
        { 1.0, "" },
        { 12.0, "cannot draw the stage: 19200 x 24 pixels is wider than 16384 pixels" },
        { 0.001, "the stage of 32000 x 40 twips is smaller than a pixel at this scale" },
    };
    for (const auto& c : cases) {
        const player::RenderedFrame drawn = renderer.render(0, c.scale);
        EXPECT_EQ(drawn.error, c.error) << c.scale;
        EXPECT_EQ(drawn.image.isNull(), !c.error.empty());
    }
}

TEST_F(RendererFeatures, AFrameNeedingTooMuchDrawingIsRefusedAndHitTestsEnd)
{
    // A button whose up state and hit area show itself 20 times: 20 to the 8th characters.
    const U16 button = movie.addSelfShowingButton(20, true);
    movie.place(movie.addRectangle(0, 0, 40, 40, 0xFF0000), 1);
    movie.showFrame();
    movie.place(button, 2);
    movie.showFrame();
    auto renderer = readRenderer(movie.save(folder.file("fanout.swf"), 200, 200));

    EXPECT_EQ(renderer.render(0).error, "");
    const player::RenderedFrame refused = renderer.render(1);
    EXPECT_EQ(refused.error, "too much to draw: more than 262144 characters shown in one frame");
    EXPECT_TRUE(refused.image.isNull());
    // What the player asks on every pointer move and on loading ends as well.
    EXPECT_EQ(renderer.buttonAt(1, QPointF(5, 5)), nullptr);
    EXPECT_TRUE(renderer.contentBounds(1).contains(QRectF(0, 0, 2, 2)));
}
