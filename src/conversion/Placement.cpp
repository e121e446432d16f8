/*
 * Builds the PlaceObject2 tag that puts a defined character on a given depth of the stage.
 */
#include "conversion/Placement.h"

#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"

namespace brindlecast
{

PlaceObject2* NewPlacement(U16 characterId, U16 depth)
{
    return new PlaceObject2(0, 1, 1, 0, depth, characterId, new Matrix(), nullptr, 0, nullptr, 0);
}

} // namespace brindlecast
