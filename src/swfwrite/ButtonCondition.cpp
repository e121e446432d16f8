#include "swfwrite/ButtonCondition.h"

#include "swfwrite/ActionRecord.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

ButtonCondition::ButtonCondition() = default;

ButtonCondition::~ButtonCondition() = default;

void ButtonCondition::AddCondition(U16 code)
{
    // Code 1 is the highest event flag (0x0100), code 9 the lowest (0x0001).
    if (code >= 1 && code <= 9)
        conditionFlags = static_cast<U16>(conditionFlags | (1u << (9 - code)));
}

void ButtonCondition::AddActionRecord(ActionRecord* action)
{
    actions.emplace_back(action);
}

void ButtonCondition::Write(SwfStream& stream, bool last) const
{
    if (last) {
        stream.PutU16(0);
        WriteFlagsAndActions(stream);
        return;
    }
    SwfStream condition;
    WriteFlagsAndActions(condition);
    stream.PutU16(condition.ByteSize() + 2); // from this field to the next condition
    stream.AppendStream(condition);
}

void ButtonCondition::WriteFlagsAndActions(SwfStream& stream) const
{
    stream.PutU16(conditionFlags);
    for (const auto& action : actions)
        action->Write(stream);
    stream.PadToByte();
    stream.PutU8(0); // end of actions
}

} // namespace brindlecast
