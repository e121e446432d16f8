#pragma once

#include "swfwrite/FillStyle.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// Bitmap fill drawn one bitmap pixel per screen pixel: a fixed matrix of scale 20.0.
class UnscaledBitmapFill : public FillStyle
{
public:
    UnscaledBitmapFill(U32 tiled, U16 bitmapId);
    void Write(SwfStream& stream) const override;

private:
    U32 tiled;
    U16 bitmapId;
};

} // namespace brindlecast
