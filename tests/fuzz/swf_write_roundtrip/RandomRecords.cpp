/*
 * Draws the writer's basic records from fuzz bytes and pairs each newly allocated writer object
 * with the reader value it must decode to. Values stay inside the bit widths the writer's fields
 * hold. The clearWidths overloads zero the widths a reader records, so decoded values compare with
 * expectations that leave them 0.
 */
#include "RandomRecords.h"

#include "swfwrite/Color.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/Rect.h"

#include <vector>

namespace brindlecast::fuzz
{

namespace
{
    // Field widths: matrices and rectangles give theirs in 5 bits (at most 31 bits, sign
    // included), colour transforms in 4 bits (at most 15).
    constexpr std::uint32_t kCoordinateBits = 30;
    // Each is one under the limit above, 30 for 31 and 14 for 15, as straightEdge draws 16 for a
    // 17-bit field.
    constexpr std::uint32_t kTransformTermBits = 14;
} // namespace

RandomMatrix randomMatrix(FuzzBytes& bytes)
{
    if (bytes.flag())
        return { new Matrix(), {} };
    swfread::SwfMatrix expected;
    expected.hasScale = bytes.flag();
    // Scale and skew are drawn before their flags are checked, so every non-default matrix uses
    // the same bytes; the writer gets them either way, but the expectation keeps them only under a
    // set flag.
    const std::int32_t scaleX = bytes.signedValue(kCoordinateBits);
    const std::int32_t scaleY = bytes.signedValue(kCoordinateBits);
    expected.hasRotate = bytes.flag();
    const std::int32_t skew0 = bytes.signedValue(kCoordinateBits);
    const std::int32_t skew1 = bytes.signedValue(kCoordinateBits);
    expected.translateX = bytes.signedValue(kCoordinateBits);
    expected.translateY = bytes.signedValue(kCoordinateBits);
    if (expected.hasScale) {
        expected.scaleX = scaleX;
        expected.scaleY = scaleY;
    }
    if (expected.hasRotate) {
        expected.rotateSkew0 = skew0;
        expected.rotateSkew1 = skew1;
    }
    auto* record = new Matrix(expected.hasScale, scaleX, scaleY, expected.hasRotate, skew0, skew1,
        expected.translateX, expected.translateY);
    return { record, expected };
}

RandomColorTransform randomColorTransform(FuzzBytes& bytes)
{
    const bool hasAdd = bytes.flag();
    const bool hasMult = bytes.flag();
    std::int32_t terms[8];
    for (std::int32_t& term : terms)
        term = bytes.signedValue(kTransformTermBits);
    auto* record = new ColorTransformWithAlpha(hasAdd, hasMult, terms[0], terms[1], terms[2],
        terms[3], terms[4], terms[5], terms[6], terms[7]);

    // The writer puts the multiply flag first, where readers (players too) take the add flag:
    // the flags trade places, the terms keep their order in the stream, and readers take the
    // first group present as multiply terms. The invisible link button relies on this.
    swfread::SwfColorTransform expected;
    expected.hasMult = hasAdd;
    expected.hasAdd = hasMult;
    // stored replays the writer's term stream: terms 0 to 3 under hasMult, then 4 to 7 under
    // hasAdd. With hasAdd alone, stored holds terms 4 to 7, and they become the expected multiply
    // terms while expected.hasAdd stays false.
    std::vector<std::int32_t> stored;
    if (hasMult)
        stored.insert(stored.end(), terms, terms + 4);
    if (hasAdd)
        stored.insert(stored.end(), terms + 4, terms + 8);
    // The swapped flags are set as often as stored holds groups of four, so next never runs past
    // its end.
    auto next = stored.begin();
    if (expected.hasMult) {
        expected.redMult = *next++;
        expected.greenMult = *next++;
        expected.blueMult = *next++;
        expected.alphaMult = *next++;
    }
    if (expected.hasAdd) {
        expected.redAdd = *next++;
        expected.greenAdd = *next++;
        expected.blueAdd = *next++;
        expected.alphaAdd = *next++;
    }
    return { record, expected };
}

RandomRect randomRect(FuzzBytes& bytes)
{
    swfread::SwfRect expected;
    expected.xmin = bytes.signedValue(kCoordinateBits);
    expected.ymin = bytes.signedValue(kCoordinateBits);
    expected.xmax = bytes.signedValue(kCoordinateBits);
    expected.ymax = bytes.signedValue(kCoordinateBits);
    return { new Rect(expected.xmin, expected.ymin, expected.xmax, expected.ymax), expected };
}

RandomColor randomColor(FuzzBytes& bytes)
{
    // A braced list is evaluated left to right, so red, green and blue take bytes in that order.
    const swfread::SwfColor expected { bytes.byte(), bytes.byte(), bytes.byte() };
    return { new Color(expected.red, expected.green, expected.blue), expected };
}

void clearWidths(swfread::SwfMatrix& matrix)
{
    matrix.scaleBits = 0;
    matrix.rotateBits = 0;
    matrix.translateBits = 0;
}

void clearWidths(swfread::SwfColorTransform& transform)
{
    transform.bits = 0;
}

void clearWidths(swfread::SwfRect& rect)
{
    rect.bits = 0;
}

} // namespace brindlecast::fuzz
