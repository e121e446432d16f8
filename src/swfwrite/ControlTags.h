#pragma once

#include "swfwrite/Tag.h"

#include <memory>

namespace brindlecast
{

class BackgroundColor;

// Takes the character off a depth (code 5).
class RemoveObject : public ControlTag
{
public:
    RemoveObject(U16 characterId, U16 depth);
    void Write(SwfStream& stream) override;

private:
    U16 characterId;
    U16 depth;
};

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

// Ends a frame (code 1); each one added to a movie counts one frame.
class ShowFrame : public ControlTag
{
public:
    void Write(SwfStream& stream) override;
    bool IsShowFrame() override { return true; }
};

} // namespace brindlecast
