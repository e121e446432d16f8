#pragma once

#include "sdk/FTypes.h"

namespace brindlecast
{

class FDTDefineShapeZell;

// A rectangle of `width` × `height` pixels from the origin, filled with the bitmap `bitmapId` at
// one bitmap pixel per 20 twips and clipped to it, drawn from the top-left corner clockwise.
FDTDefineShapeZell* NewBitmapRectangle(U16 bitmapId, S32 width, S32 height);

} // namespace brindlecast
