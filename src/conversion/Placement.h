#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class PlaceObject2;

// A new character on `depth` at the origin: identity matrix, ratio 0, no colour transform, no
// name. Every picture goes on depth 1, the link button on depth 2.
PlaceObject2* NewPlacement(U16 characterId, U16 depth);

inline constexpr U16 kPictureDepth = 1;
inline constexpr U16 kLinkButtonDepth = 2;

// Characters each builder defines: a picture's bitmap and shape; the link button's four state
// shapes and the button.
inline constexpr U32 kPictureCharacters = 2;
inline constexpr U32 kLinkButtonCharacters = 5;

} // namespace brindlecast
