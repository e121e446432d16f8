/*
 * Builds a shape that draws one bitmap as a rectangle of the given pixel size. It registers a
 * single unscaled bitmap fill, selects it with a style change, then draws four straight edges
 * around the outline and ends the shape.
 */
#include "conversion/BitmapRectangle.h"

#include "conversion/ShapeEdges.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Rect.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/UnscaledBitmapFill.h"

namespace brindlecast
{

DefineUnscaledBitmapShape* NewBitmapRectangle(U16 shapeId, U16 bitmapId, S32 width, S32 height)
{
    // Twip sizes are 32-bit: pictures up to the image size limit fit.
    const S32 widthTwips = 20 * width;
    const S32 heightTwips = 20 * height;
    auto* shape = new DefineUnscaledBitmapShape(shapeId, new Rect(0, 0, widthTwips, heightTwips));
    const U32 fill = shape->AddFillStyle(new UnscaledBitmapFill(0, bitmapId));
    shape->FinishStyleArrays();
    shape->AddShapeRecord(
        new StyleChangeRecord(0, 0, 1, 0, 0, 0, 0, 0, static_cast<S32>(fill), 0, nullptr, nullptr));
    // The four deltas sum to zero, so the outline ends where it began; a 100 × 50 picture gives
    // edges of 2000, 1000, −2000 and −1000 twips.
    AddStraightEdge(*shape, widthTwips, 0);
    AddStraightEdge(*shape, 0, heightTwips);
    AddStraightEdge(*shape, -widthTwips, 0);
    AddStraightEdge(*shape, 0, -heightTwips);
    shape->AddShapeRecord(new EndShapeRecord());
    return shape;
}

} // namespace brindlecast
