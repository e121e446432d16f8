#pragma once

namespace brindlecast
{

class SwfStream;

// Abstract fill style.
class FillStyle
{
public:
    virtual ~FillStyle() = default;
    virtual void Write(SwfStream& stream) const = 0;
};

} // namespace brindlecast
