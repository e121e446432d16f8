#pragma once

namespace brindlecast
{

class SwfStream;

// Abstract line style.
class LineStyle
{
public:
    virtual ~LineStyle() = default;
    virtual void Write(SwfStream& stream) const = 0;
};

} // namespace brindlecast
