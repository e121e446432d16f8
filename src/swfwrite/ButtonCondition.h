#pragma once

#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class ActionRecord;
class SwfStream;

// A set of pointer events of a button and the actions run when one of them occurs; owns the
// actions. Condition codes 1 to 9 name the events; any other code changes nothing.
class ButtonCondition
{
public:
    ButtonCondition();
    ~ButtonCondition();
    void AddCondition(U16 code);
    void AddActionRecord(ActionRecord* action);
    // The last condition of a button carries size 0 instead of the distance to the next one.
    void Write(SwfStream& stream, bool last) const;

private:
    void WriteFlagsAndActions(SwfStream& stream) const;

    std::vector<std::unique_ptr<ActionRecord>> actions;
    U16 conditionFlags = 0;
};

} // namespace brindlecast
