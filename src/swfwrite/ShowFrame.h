#pragma once

#include "swfwrite/ControlTag.h"

namespace brindlecast
{

class SwfStream;

// Ends a frame (code 1); each one added to a movie counts one frame.
class ShowFrame : public ControlTag
{
public:
    void Write(SwfStream& stream) override;
    bool IsShowFrame() override { return true; }
};

} // namespace brindlecast
