#pragma once

#include "swfwrite/Tag.h"

namespace brindlecast
{

// Control tag: acts on the display list or the timeline.
class ControlTag : public Tag
{
};

} // namespace brindlecast
