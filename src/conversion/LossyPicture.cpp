/*
 * Turns a decoded picture into a JPEG bitmap tag and a rectangle shape that shows it. An opaque
 * picture goes in as a plain JPEG. Any other goes in as premultiplied colours plus a separate
 * alpha plane, which is extracted here.
 */
#include "conversion/LossyPicture.h"

#include "conversion/BitmapRectangle.h"
#include "conversion/PictureBitmap.h"
#include "imaging/JpegCompressor.h"
#include "swfwrite/DefineBitsJPEG2.h"
#include "swfwrite/DefineBitsJPEG3.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"

#include <vector>

namespace brindlecast
{

namespace
{

    // Takes every fourth byte from index 3. For a 2×1 picture of 8 bytes, the alpha values are
    // pixels[3] and pixels[7]. The alpha itself is unchanged by the premultiplying of the colours.
    std::vector<std::uint8_t> AlphaPlane(const imaging::RgbaImage& picture)
    {
        std::vector<std::uint8_t> alpha(picture.pixels.size() / 4);
        for (std::size_t i = 0; i < alpha.size(); ++i)
            alpha[i] = picture.pixels[i * 4 + 3];
        return alpha;
    }

} // namespace

Result<S32> BuildLossyPicture(TagList& tags, const imaging::RgbaImage& picture, int quality,
    const std::string& name, CompressionPool* pool)
{
    const bool opaque = IsOpaque(picture);
    // Players take the colours of a JPEG with alpha as multiplied by it, as in lossless bitmaps.
    auto jpeg = imaging::JpegCompressor(name).writePixels(
        opaque ? picture : Premultiplied(picture), quality, false);
    if (!jpeg)
        return jpeg.error();
    // The length is read before Keep takes the vector over, because the bitmap tags receive only a
    // pointer into the kept bytes.
    const auto length = static_cast<U32>(jpeg.value().size());
    const std::uint8_t* bytes = tags.Keep(std::move(jpeg).value());
    const auto width = static_cast<U16>(picture.width);
    const auto height = static_cast<U16>(picture.height);
    DefinitionTag* bitmap = nullptr;
    if (opaque)
        bitmap = new DefineBitsJPEG2(tags.NewCharacterId(), bytes, length);
    else
        bitmap = new DefineBitsJPEG3(
            tags.NewCharacterId(), bytes, length, width, height, AlphaPlane(picture).data(), pool);
    tags.Add(bitmap);
    auto* shape = NewBitmapRectangle(
        tags.NewCharacterId(), bitmap->CharacterId(), picture.width, picture.height);
    tags.Add(shape);
    return static_cast<S32>(shape->CharacterId());
}

} // namespace brindlecast
