#include "conversion/GifFrameBuilder.h"

#include "conversion/BitmapRectangle.h"
#include "conversion/Placement.h"
#include "sdk/FControlTags.h"
#include "sdk/FDTDefineBitsLossless.h"
#include "sdk/FDTDefineShapeZell.h"

namespace brindlecast
{

S32 BuildGifFrame(
    TagList& tags, const GifFrameBitmap& bitmap, S32 previousId, FCompressionPool* pool)
{
    auto* lossless = new FDTDefineBitsLossless2Zell(3, static_cast<U16>(bitmap.paddedWidth),
        static_cast<U16>(bitmap.paddedHeight), 256, bitmap.palette.data(), bitmap.pixels.data(),
        pool);
    tags.Add(lossless);

    auto* shape = NewBitmapRectangle(lossless->CharacterId(), bitmap.width, bitmap.height);
    tags.Add(shape);

    if (previousId != 0)
        tags.Add(new FCTRemoveObject(static_cast<U16>(previousId), kPictureDepth));
    return shape->CharacterId();
}

} // namespace brindlecast
