/*
 * Wraps the throwing tag parsers as functions that return Result. Each passes a tag to its parser
 * and turns a thrown SwfFormatError or bad_alloc into a MovieDamaged or OutOfMemory error.
 * decodeWith puts the tag code in front of the message. The two inflate functions expand data a
 * parse kept compressed and return only the inflater's own message. expectTagCode is the code
 * check that parsers such as parseShape call first.
 */
#include "swfread/SwfTagDecoders.h"

#include "swfread/SwfFormatError.h"
#include "swfread/SwfInflate.h"
#include "swfread/SwfTagParsers.h"

#include <algorithm>
#include <new>

namespace brindlecast::swfread
{
namespace
{

    // The return type follows the parser's, so one template serves every tag kind. The prefix is
    // built before parsing, so it names the tag whichever step fails.
    template <typename Parse>
    auto decodeWith(const SwfTag& tag, Parse parse) -> Result<decltype(parse(tag))>
    {
        const std::string where = "tag code " + CodeText(tag.code) + ": ";
        try {
            return parse(tag);
        } catch (const SwfFormatError& error) {
            return Error { ErrorCode::MovieDamaged, where + error.what() };
        } catch (const std::bad_alloc&) {
            return Error { ErrorCode::OutOfMemory, where + "out of memory" };
        }
    }

} // namespace

void expectTagCode(const SwfTag& tag, std::initializer_list<TagCode> codes, const std::string& kind)
{
    // Throws instead of returning, so a parser can call it first and leave the reporting to the
    // single catch in decodeWith or in the movie reader.
    if (std::ranges::find(codes, tag.code) == codes.end())
        throw SwfFormatError("a tag of code " + CodeText(tag.code) + " is not a " + kind);
}

Result<SwfShape> decodeShape(const SwfTag& tag)
{
    return decodeWith(tag, parseShape);
}

Result<SwfLosslessBitmap> decodeLosslessBitmap(const SwfTag& tag)
{
    // A lambda is needed because parseLosslessBitmap has a defaulted second parameter that a plain
    // function pointer would not supply. This call inflates the data.
    return decodeWith(tag, [](const SwfTag& bitmap) { return parseLosslessBitmap(bitmap); });
}

Result<SwfLosslessBitmap> inflateLosslessBitmap(SwfLosslessBitmap bitmap)
{
    // A bitmap with no compressed data counts as already inflated and comes back unchanged.
    if (bitmap.compressed.empty())
        return bitmap;
    try {
        // The bitmap is this function's own parameter, inflated in place and returned by value on
        // success.
        inflateBitmapData(bitmap);
        return bitmap;
    } catch (const SwfFormatError& error) {
        return Error { ErrorCode::MovieDamaged, error.what() };
    } catch (const std::bad_alloc&) {
        return Error { ErrorCode::OutOfMemory, "there is no memory to inflate it" };
    }
}

Result<SwfJpegBitmap> decodeJpegBitmap(const SwfTag& tag)
{
    return decodeWith(tag, parseJpegBitmap);
}

Result<std::vector<uint8_t>> inflateJpegAlpha(const SwfJpegBitmap& bitmap, size_t pixelCount)
{
    try {
        // The alpha plane must inflate to exactly pixelCount bytes, one per pixel, using all the
        // stored data. For example, a 100 by 50 bitmap needs 5000 bytes.
        return inflateExactly(bitmap.alpha, pixelCount, "the alpha data");
    } catch (const SwfFormatError& error) {
        return Error { ErrorCode::MovieDamaged, error.what() };
    } catch (const std::bad_alloc&) {
        return Error { ErrorCode::OutOfMemory, "there is no memory to inflate its alpha data" };
    }
}

Result<SwfButton> decodeButton(const SwfTag& tag)
{
    return decodeWith(tag, parseButton);
}

Result<SwfPlaceObject> decodePlaceObject(const SwfTag& tag)
{
    return decodeWith(tag, parsePlaceObject);
}

Result<SwfRemoveObject> decodeRemoveObject(const SwfTag& tag)
{
    return decodeWith(tag, parseRemoveObject);
}

Result<SwfColor> decodeBackgroundColor(const SwfTag& tag)
{
    return decodeWith(tag, parseBackgroundColor);
}

Result<std::vector<SwfAsset>> decodeExportAssets(const SwfTag& tag)
{
    return decodeWith(tag, parseExportAssets);
}

} // namespace brindlecast::swfread
