/*
 * Keeps a copy of a C string, with null taken as empty, and writes its bytes unchanged, optionally
 * followed by a zero byte.
 */
#include "sdk/FString.h"

#include "sdk/FSWFStream.h"

namespace brindlecast
{

FString::FString(const char* text_)
    : text(text_ != nullptr ? text_ : "")
{
}

void FString::Write(FSWFStream& stream, bool terminate) const
{
    for (char c : text)
        stream.PutU8(static_cast<unsigned char>(c));
    if (terminate)
        stream.PutU8(0);
}

} // namespace brindlecast
