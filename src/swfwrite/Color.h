#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// RGB colour record; the alpha byte is written only when asked for.
class Color
{
public:
    Color(U32 red, U32 green, U32 blue);
    void SetWriteAlpha(bool write) { writeAlpha = write; }
    void Write(SwfStream& stream) const;

private:
    U32 red;
    U32 green;
    U32 blue;
    U32 alpha = 255;
    bool writeAlpha = false;
};

} // namespace brindlecast
