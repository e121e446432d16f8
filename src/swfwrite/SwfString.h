#pragma once

#include <string>

namespace brindlecast
{

class SwfStream;

// Byte string record, written character by character without conversion.
class SwfString
{
public:
    explicit SwfString(const char* text);
    void Write(SwfStream& stream, bool terminate) const;
    std::size_t Length() const { return text.size(); } // bytes, without a terminating zero

private:
    std::string text;
};

} // namespace brindlecast
