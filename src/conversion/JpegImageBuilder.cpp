/*
 * Turns a JPEG, either loaded already or read from a path, into a DefineBitsJPEG2 bitmap and a
 * rectangle shape filled with it, and appends both to a TagList. The shape draws the picture at
 * its pixel size in twips. When a previous shape id is given, the shape is followed by a tag that
 * removes that shape from the picture depth. The path overload returns kJpegFileMissing instead of
 * an id when loading fails.
 */
#include "conversion/JpegImageBuilder.h"

#include "conversion/Placement.h"
#include "conversion/ShapeEdges.h"
#include "swfwrite/BitmapFill.h"
#include "swfwrite/DefineBitsJPEG2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/Rect.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/StyleChangeRecord.h"

namespace brindlecast
{

namespace
{
    // Fill style 1 of every JPEG shape names bitmap 65535 at half size; only fill style 2,
    // the picture itself at one bitmap pixel per screen pixel, is drawn.
    constexpr U16 kUnusedBitmapId = 65535;
    // Matrix scales are 16.16 fixed point, so 20 << 16 is a scale of 20.0 twips per bitmap pixel.
    constexpr S32 kHalfScale = 10 << 16;
    constexpr S32 kPixelScale = 20 << 16;
} // namespace

S32 BuildJpegImage(TagList& tags, JpegPicture picture, S32 previousId)
{
    // At 20 twips per pixel, a picture 640 pixels wide becomes 12800 twips.
    const S32 widthTwips = 20 * picture.width;
    const S32 heightTwips = 20 * picture.height;
    // The length is read before the move, which leaves picture.bytes empty.
    const auto length = static_cast<U32>(picture.bytes.size());
    // The bitmap tag gets only a pointer, so the TagList keeps the bytes alive for as long as the
    // tags exist.
    const std::uint8_t* bytes = tags.Keep(std::move(picture.bytes));

    auto* jpeg = new DefineBitsJPEG2(tags.NewCharacterId(), bytes, length);
    tags.Add(jpeg);

    auto* shape = new DefineShape(tags.NewCharacterId(), new Rect(0, 0, widthTwips, heightTwips));
    shape->AddFillStyle(
        new BitmapFill(0, kUnusedBitmapId, new Matrix(1, kHalfScale, kHalfScale, 0, 0, 0, 0, 0)));
    const U32 pictureFill = shape->AddFillStyle(new BitmapFill(
        0, jpeg->CharacterId(), new Matrix(1, kPixelScale, kPixelScale, 0, 0, 0, 0, 0)));
    shape->FinishStyleArrays();
    // The pen starts at the bottom-right corner with the picture's fill, which the edges below
    // then close around.
    shape->AddShapeRecord(new StyleChangeRecord(0, 1, 1, 0, 1, widthTwips, heightTwips, 0,
        static_cast<S32>(pictureFill), 0, nullptr, nullptr));
    // From the bottom-right corner clockwise.
    AddStraightEdge(*shape, -widthTwips, 0);
    AddStraightEdge(*shape, 0, -heightTwips);
    AddStraightEdge(*shape, widthTwips, 0);
    AddStraightEdge(*shape, 0, heightTwips);
    shape->AddShapeRecord(new EndShapeRecord());
    tags.Add(shape);

    // A zero id means there is no earlier picture to remove.
    if (previousId != 0)
        tags.Add(new RemoveObject(static_cast<U16>(previousId), kPictureDepth));
    return shape->CharacterId();
}

S32 BuildJpegImage(TagList& tags, const std::string& path, S32 previousId)
{
    auto picture = LoadJpegPicture(path);
    if (!picture)
        return kJpegFileMissing;
    return BuildJpegImage(tags, std::move(picture).value(), previousId);
}

} // namespace brindlecast
