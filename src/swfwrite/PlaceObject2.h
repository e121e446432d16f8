#pragma once

#include "swfwrite/ControlTag.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class ColorTransformWithAlpha;
class Matrix;
class SwfString;

// Places a character on a depth, or changes the one there (code 26). The matrix, colour
// transform and name are optional: present when their pointers are given; owned.
class PlaceObject2 : public ControlTag
{
public:
    PlaceObject2(U16 hasClipDepth, U16 hasRatio, U16 hasCharacter, U16 move, U16 depth,
        U16 characterId, Matrix* matrix, ColorTransformWithAlpha* cxform, U16 ratio,
        SwfString* name, U16 clipDepth);
    ~PlaceObject2() override;
    void Write(SwfStream& stream) override;

private:
    U16 hasClipDepth;
    U16 hasRatio;
    U16 hasCharacter;
    U16 move;
    U16 depth;
    U16 characterId;
    std::unique_ptr<Matrix> matrix;
    std::unique_ptr<ColorTransformWithAlpha> cxform;
    U16 ratio;
    std::unique_ptr<SwfString> name;
    U16 clipDepth;
};

} // namespace brindlecast
