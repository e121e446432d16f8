#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// Rectangle record in twips; the field width adapts to the largest magnitude.
class Rect
{
public:
    Rect(S32 xmin, S32 ymin, S32 xmax, S32 ymax);
    void Write(SwfStream& stream) const;

private:
    // Wire order, unlike the constructor's.
    S32 xmin;
    S32 xmax;
    S32 ymin;
    S32 ymax;
};

} // namespace brindlecast
