/*
 * Builds small movies through the writer library for renderer tests. Each add method defines a
 * character under an id taken from the movie's id pool, appends its tag and returns that id. place
 * and showFrame append placement and frame-end tags, and save writes the collected tags to a file.
 * Tags are written in call order, so a test defines, places and ends frames in the order the movie
 * should hold them. Coordinates and sizes are in twips, 20 to a pixel at scale 1.
 */
#include "SdkMovie.h"

#include "swfwrite/ActionGetURL.h"
#include "swfwrite/BitmapFill.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/Color.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/ControlTag.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/Rect.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

#include <gtest/gtest.h>

namespace brindlecast
{
namespace
{

    // Writes a tag of any code with a fixed two-byte body, so a test can include a tag the
    // renderer does not play.
    class UnknownTag : public ControlTag
    {
    public:
        explicit UnknownTag(U16 code)
            : code_(code)
        {
        }
        void Write(SwfStream& stream) override
        {
            SwfStream body;
            body.PutU8(1);
            body.PutU8(2);
            stream.PutTag(static_cast<TagCode>(code_), body.ByteSize(), &body);
        }

    private:
        U16 code_;
    };

} // namespace

SdkMovie::SdkMovie() = default;

U16 SdkMovie::addRectangle(
    S32 x, S32 y, S32 width, S32 height, U32 rgb, bool fillOnLeft, U32 lineWidth)
{
    // Bounds run from (x, y) to (x + width, y + height): 40, 60, 100, 80 on a 200-twip stage cover
    // pixels 2 to 6 across and 3 to 6 down of a 10 x 10 image.
    auto* shape = new DefineShape(movie_.Ids().Take(), new Rect(x, y, x + width, y + height));
    // The colour is split as 0xRRGGBB, so 0xC08040 gives 0xC0, 0x80, 0x40.
    const U32 fill = shape->AddSolidFillStyle(new Color(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    // A lineWidth of 0 adds no line style and leaves the line index 0.
    const U32 line = lineWidth ? shape->AddLineStyle(lineWidth, new Color(0, 0, 0)) : 0;
    shape->FinishStyleArrays();
    // With fillOnLeft the fill index goes in the fill style 0 slot, otherwise in fill style 1. The
    // pen starts at the corner (x, y).
    shape->AddShapeRecord(
        new StyleChangeRecord(0, line ? 1 : 0, fillOnLeft ? 0 : 1, fillOnLeft ? 1 : 0, 1, x, y,
            fillOnLeft ? S32(fill) : 0, fillOnLeft ? 0 : S32(fill), S32(line), nullptr, nullptr));
    // Clockwise on the screen: right, down, left, up; the other way round for fill style 0.
    if (fillOnLeft) {
        // The four edges sum to zero, so the outline closes back at (x, y).
        shape->AddShapeRecord(new StraightEdgeRecord(0, height));
        shape->AddShapeRecord(new StraightEdgeRecord(width, 0));
        shape->AddShapeRecord(new StraightEdgeRecord(0, -height));
        shape->AddShapeRecord(new StraightEdgeRecord(-width, 0));
    } else {
        shape->AddShapeRecord(new StraightEdgeRecord(width, 0));
        shape->AddShapeRecord(new StraightEdgeRecord(0, height));
        shape->AddShapeRecord(new StraightEdgeRecord(-width, 0));
        shape->AddShapeRecord(new StraightEdgeRecord(0, -height));
    }
    shape->AddShapeRecord(new EndShapeRecord());
    movie_.Add(shape);
    return shape->CharacterId();
}

U16 SdkMovie::addBitmapShape(int width, int height, const std::vector<U8>& table, S32 shapeWidth,
    S32 shapeHeight, bool tiled)
{
    // Rows of a colour-mapped bitmap take a multiple of 4 bytes.
    const int rowBytes = (width + 3) & ~3;
    std::vector<U8> pixels(size_t(rowBytes * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y * rowBytes + x)] = U8(y * width + x);
    // The caller's entries fill the front of a 256-entry table of 4 bytes each, and the rest stay
    // zero.
    std::vector<U8> fullTable(1024, 0);
    std::copy(table.begin(), table.end(), fullTable.begin());
    // The bitmap is declared rowBytes wide, so the padding columns are part of the image and show
    // entry 0's colour.
    auto* bitmap = new DefineBitsLossless2(
        movie_.Ids().Take(), 3, U16(rowBytes), U16(height), 256, fullTable.data(), pixels.data());
    movie_.Add(bitmap);
    auto* shape = new DefineShape(movie_.Ids().Take(), new Rect(0, 0, shapeWidth, shapeHeight));
    const U32 fill = shape->AddFillStyle(new BitmapFill(
        tiled ? 1 : 0, bitmap->CharacterId(), new Matrix(1, 0x140000, 0x140000, 0, 0, 0, 0, 0)));
    shape->FinishStyleArrays();
    // The fill goes in the fill style 1 slot, and the edges trace the shape clockwise from the
    // origin.
    shape->AddShapeRecord(
        new StyleChangeRecord(0, 0, 1, 0, 0, 0, 0, 0, S32(fill), 0, nullptr, nullptr));
    shape->AddShapeRecord(new StraightEdgeRecord(shapeWidth, 0));
    shape->AddShapeRecord(new StraightEdgeRecord(0, shapeHeight));
    shape->AddShapeRecord(new StraightEdgeRecord(-shapeWidth, 0));
    shape->AddShapeRecord(new StraightEdgeRecord(0, -shapeHeight));
    shape->AddShapeRecord(new EndShapeRecord());
    movie_.Add(shape);
    return shape->CharacterId();
}

void SdkMovie::place(U16 id, U16 depth, S32 x, S32 y, S32 scale16)
{
    // The matrix's scale flag is set only when scale16 differs from 0x10000 (1.0). For example, x
    // 400, y 800 and 3 << 16 move the shape by 20 and 40 pixels and triple it.
    movie_.Add(new PlaceObject2(0, 0, 1, 0, depth, id,
        new Matrix(scale16 != 0x10000, scale16, scale16, 0, 0, 0, x, y), nullptr, 0, nullptr, 0));
}

U16 SdkMovie::addSelfShowingButton(U16 layers, bool inHitArea)
{
    auto* button = new DefineButton2(movie_.Ids().Take(), 0);
    // Each of the `layers` records uses the button itself as its character, at depths 1 to layers,
    // so drawing it recurses into itself `layers` times at every level. The first flag is set only
    // when inHitArea.
    for (U16 layer = 1; layer <= layers; ++layer)
        button->AddButtonRecord(new ButtonRecord2(inHitArea ? 1 : 0, 0, 0, 1, button->CharacterId(),
            layer, new Matrix(), new ColorTransformWithAlpha(0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    // Adds a condition with a GetURL action to the button.
    auto* condition = new ButtonCondition();
    condition->AddCondition(8);
    condition->AddActionRecord(new ActionGetURL(new SwfString("http://a/"), new SwfString("")));
    button->AddActionCondition(condition);
    movie_.Add(button);
    return button->CharacterId();
}

void SdkMovie::addUnknownTag(U16 code)
{
    movie_.Add(new UnknownTag(code));
}

void SdkMovie::showFrame()
{
    movie_.Add(new ShowFrame());
}

std::string SdkMovie::save(const std::string& path, S32 widthTwips, S32 heightTwips)
{
    // The stage size is given in twips. The path is returned even after a failed save, so a later
    // read of it fails as well.
    const Result<void> saved = movie_.SaveMovie(path.c_str(), 0, widthTwips, heightTwips, 12);
    EXPECT_TRUE(saved.ok()) << saved.error().detail;
    return path;
}

} // namespace brindlecast
