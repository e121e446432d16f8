#pragma once

#include "swfwrite/ControlTag.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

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

} // namespace brindlecast
