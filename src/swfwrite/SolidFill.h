#pragma once

#include "swfwrite/FillStyle.h"

#include <memory>

namespace brindlecast
{

class Color;
class SwfStream;

// Solid colour fill; owns its colour.
class SolidFill : public FillStyle
{
public:
    explicit SolidFill(Color* color);
    ~SolidFill() override;
    void Write(SwfStream& stream) const override;

private:
    std::unique_ptr<Color> color;
};

} // namespace brindlecast
