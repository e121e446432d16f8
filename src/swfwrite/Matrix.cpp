/*
 * Writes a transform matrix. Scale and rotation are optional, and each has a flag, a 5-bit field
 * width and two values of that width. The translation pair always follows, then padding to a byte.
 */
#include "swfwrite/Matrix.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

Matrix::Matrix() = default;

// Each pair's width is taken from both of its values together, so a single width holds either one.
Matrix::Matrix(U32 hasScale_, S32 scaleX_, S32 scaleY_, U32 hasRotate_, S32 rotateSkew0_,
    S32 rotateSkew1_, S32 translateX_, S32 translateY_)
    : hasScale(hasScale_)
    , scaleBits(SwfStream::SignedBits(scaleX_, scaleY_))
    , scaleX(scaleX_)
    , scaleY(scaleY_)
    , hasRotate(hasRotate_)
    , rotateBits(SwfStream::SignedBits(rotateSkew0_, rotateSkew1_))
    , rotateSkew0(rotateSkew0_)
    , rotateSkew1(rotateSkew1_)
    , translateBits(SwfStream::SignedBits(translateX_, translateY_))
    , translateX(translateX_)
    , translateY(translateY_)
    , identity(0)
{
}

void Matrix::Write(SwfStream& stream) const
{
    // An identity matrix needs only one zero byte.
    if (identity == 1) {
        stream.PutU8(0); // no scale, no rotate, translate width 0
        return;
    }
    auto putPair = [&stream](U32 bits, S32 first, S32 second) {
        stream.PutBits(static_cast<U32>(first), bits);
        stream.PutBits(static_cast<U32>(second), bits);
    };
    stream.PutBits(hasScale, 1);
    if (hasScale) {
        stream.PutBits(scaleBits, 5);
        putPair(scaleBits, scaleX, scaleY);
    }
    stream.PutBits(hasRotate, 1);
    if (hasRotate) {
        stream.PutBits(rotateBits, 5);
        putPair(rotateBits, rotateSkew0, rotateSkew1);
    }
    stream.PutBits(translateBits, 5);
    putPair(translateBits, translateX, translateY);
    stream.PadToByte();
}

} // namespace brindlecast
