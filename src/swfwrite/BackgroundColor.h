#pragma once

#include "swfwrite/Color.h"

namespace brindlecast
{

// The colour type the background colour tag takes; same fields and wire form.
class BackgroundColor : public Color
{
public:
    using Color::Color;
};

} // namespace brindlecast
