#pragma once

#include "swfwrite/Tag.h"

namespace brindlecast
{

class SwfStream;

// Control tag: acts on the display list or the timeline.
class ControlTag : public Tag
{
public:
    void Write(SwfStream&) override { }
};

} // namespace brindlecast
