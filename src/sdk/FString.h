#pragma once

#include <string>

namespace brindlecast
{

class FSWFStream;

// Byte string record, written character by character without conversion.
class FString
{
public:
    explicit FString(const char* text);
    void Write(FSWFStream& stream, bool terminate) const;
    std::size_t Length() const { return text.size(); } // bytes, without a terminating zero

private:
    std::string text;
};

} // namespace brindlecast
