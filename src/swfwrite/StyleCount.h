#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// The number of styles in a fill or line style array: below 255 one byte, larger counts the
// escape byte FF and a 16-bit count.
void WriteStyleCount(SwfStream& stream, U32 count);

} // namespace brindlecast
