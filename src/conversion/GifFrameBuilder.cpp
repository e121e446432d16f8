/*
 * Appends one GIF frame as a lossless bitmap with its rectangle shape, optionally removing the
 * previous frame's shape.
 */
#include "conversion/GifFrameBuilder.h"

#include "conversion/BitmapRectangle.h"
#include "conversion/Placement.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/RemoveObject.h"

namespace brindlecast
{

S32 BuildGifFrame(
    TagList& tags, const GifFrameBitmap& bitmap, S32 previousId, CompressionPool* pool)
{
    // The bitmap and then the shape take their ids from the list in turn, so the shape's id is the
    // bitmap's plus whatever the list allots next.
    auto* lossless = new DefineBitsLossless2(tags.NewCharacterId(), 3,
        static_cast<U16>(bitmap.paddedWidth), static_cast<U16>(bitmap.paddedHeight), 256,
        bitmap.palette.data(), bitmap.pixels.data(), pool);
    tags.Add(lossless);

    // The shape is sized by the unpadded width and height, hiding the padded columns and rows.
    auto* shape = NewBitmapRectangle(
        tags.NewCharacterId(), lossless->CharacterId(), bitmap.width, bitmap.height);
    tags.Add(shape);

    if (previousId != 0)
        tags.Add(new RemoveObject(static_cast<U16>(previousId), kPictureDepth));
    return shape->CharacterId();
}

} // namespace brindlecast
