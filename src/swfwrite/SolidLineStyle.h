#pragma once

#include "swfwrite/LineStyle.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class Color;
class SwfStream;

// Solid line: width in twips (written in 16 bits) and a colour, which it owns.
class SolidLineStyle : public LineStyle
{
public:
    SolidLineStyle(U32 width, Color* color);
    ~SolidLineStyle() override;
    void Write(SwfStream& stream) const override;

private:
    U32 width;
    std::unique_ptr<Color> color;
};

} // namespace brindlecast
