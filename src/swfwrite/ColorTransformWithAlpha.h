#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// Colour transform with alpha: 8.8 multiply terms and add terms, one field width for all
// eight terms, computed over all of them whatever the flags.
class ColorTransformWithAlpha
{
public:
    ColorTransformWithAlpha(S32 hasAdd, S32 hasMult, S32 redMult, S32 greenMult, S32 blueMult,
        S32 alphaMult, S32 redAdd, S32 greenAdd, S32 blueAdd, S32 alphaAdd);
    void Write(SwfStream& stream) const;

private:
    S32 hasAdd;
    S32 hasMult;
    S32 termBits;
    S32 redMult;
    S32 greenMult;
    S32 blueMult;
    S32 alphaMult;
    S32 redAdd;
    S32 greenAdd;
    S32 blueAdd;
    S32 alphaAdd;
};

} // namespace brindlecast
