#pragma once

#include "swfwrite/ControlTag.h"

#include <memory>

namespace brindlecast
{

class BackgroundColor;
class SwfStream;

// Stage colour (code 9), always three bytes; owns the colour.
class SetBackgroundColor : public ControlTag
{
public:
    explicit SetBackgroundColor(BackgroundColor* color);
    ~SetBackgroundColor() override;
    void Write(SwfStream& stream) override;

private:
    std::unique_ptr<BackgroundColor> color;
};

} // namespace brindlecast
