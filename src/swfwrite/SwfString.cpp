/*
 * Writes a string's bytes unchanged, optionally zero-terminated: "ab" terminated gives 61 62 00; a
 * null text is kept as empty.
 */
#include "swfwrite/SwfString.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

SwfString::SwfString(const char* text_)
    : text(text_ != nullptr ? text_ : "")
{
}

void SwfString::Write(SwfStream& stream, bool terminate) const
{
    for (char c : text)
        stream.PutU8(static_cast<unsigned char>(c));
    if (terminate)
        stream.PutU8(0);
}

} // namespace brindlecast
