#pragma once

#include "swfwrite/FillStyle.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class Matrix;
class SwfStream;

// Bitmap fill with its own matrix, which it owns.
class BitmapFill : public FillStyle
{
public:
    BitmapFill(U32 tiled, U16 bitmapId, Matrix* matrix);
    ~BitmapFill() override;
    void Write(SwfStream& stream) const override;

private:
    U32 tiled;
    U16 bitmapId;
    std::unique_ptr<Matrix> matrix;
};

// What both bitmap fills start with: the fill type (tiled or clipped) and the bitmap's id.
void WriteBitmapFillHead(SwfStream& stream, U32 tiled, U16 bitmapId);

} // namespace brindlecast
