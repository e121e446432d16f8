#pragma once

namespace brindlecast
{

class SwfStream;

// Abstract button record.
class ButtonRecord
{
public:
    virtual void Write(SwfStream& stream) const = 0;
    virtual ~ButtonRecord() = default;
};

} // namespace brindlecast
