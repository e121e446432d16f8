#pragma once

namespace brindlecast
{

class SwfStream;

// Abstract action record.
class ActionRecord
{
public:
    virtual ~ActionRecord() = default;
    virtual void Write(SwfStream& stream) const = 0;
};

} // namespace brindlecast
