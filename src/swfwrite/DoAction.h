#pragma once

#include "swfwrite/ControlTag.h"
#include "swfwrite/SwfTypes.h"

#include <vector>

namespace brindlecast
{

class SwfStream;

// Stops the timeline (ActionStop).
inline constexpr U8 kActionStop = 0x07;

// Actions run when the frame that holds them is shown (code 12): single-byte actions (codes
// below 0x80, which carry no data), in order, then the end of actions.
class DoAction : public ControlTag
{
public:
    explicit DoAction(std::vector<U8> actions);
    void Write(SwfStream& stream) override;

private:
    std::vector<U8> actions;
};

} // namespace brindlecast
