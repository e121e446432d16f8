#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class DefineUnscaledBitmapShape;

// Shape `shapeId`: a rectangle of `width` × `height` pixels from the origin, filled with the
// bitmap `bitmapId` at one bitmap pixel per 20 twips and clipped to it, drawn from the top-left
// corner clockwise.
DefineUnscaledBitmapShape* NewBitmapRectangle(U16 shapeId, U16 bitmapId, S32 width, S32 height);

} // namespace brindlecast
