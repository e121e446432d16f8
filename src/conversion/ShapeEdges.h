#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class ShapeTag;

// Adds a straight edge of (deltaX, deltaY) twips to `shape`. An edge record holds at most
// 65535 twips per axis, so a longer edge (a picture over 3276 pixels) becomes several equal
// records along the same line.
void AddStraightEdge(ShapeTag& shape, S32 deltaX, S32 deltaY);

} // namespace brindlecast
