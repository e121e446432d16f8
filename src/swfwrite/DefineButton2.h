#pragma once

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class ButtonCondition;
class ButtonRecord2;

// Button tag (code 34): the characters of its up, over, down and hit-test states and the
// conditions with their actions. Owns its records and conditions; needs at least one
// condition before it is written.
class DefineButton2 : public DefinitionTag
{
public:
    DefineButton2(U16 characterId, U8 trackAsMenu);
    ~DefineButton2() override;
    void AddButtonRecord(ButtonRecord2* record);
    void AddActionCondition(ButtonCondition* condition);
    void Write(SwfStream& stream) override;

private:
    U8 trackAsMenu;
    // Declared first so that the conditions are destroyed before the records.
    std::vector<std::unique_ptr<ButtonRecord2>> buttonRecords;
    std::vector<std::unique_ptr<ButtonCondition>> conditions;
};

} // namespace brindlecast
