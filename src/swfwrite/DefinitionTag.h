#pragma once

#include "swfwrite/SwfTypes.h"
#include "swfwrite/Tag.h"

namespace brindlecast
{

// Definition tag: defines a character under the 16-bit id its movie handed out
// (CharacterIds).
class DefinitionTag : public Tag
{
public:
    U16 CharacterId() const { return characterId; }

protected:
    explicit DefinitionTag(U16 id)
        : characterId(id)
    {
    }

private:
    U16 characterId;
};

} // namespace brindlecast
