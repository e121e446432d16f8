#pragma once

#include "swfwrite/SwfTypes.h"
#include "swfwrite/Tag.h"

namespace brindlecast
{

class SwfStream;

// Definition tag: defines a character with a 16-bit id.
class DefinitionTag : public Tag
{
public:
    void Write(SwfStream&) override { }
    // Every concrete definition overrides this; reaching the base version is a programming error.
    virtual U16 CharacterId();
};

// The character id counter. Ids follow the order in which definitions are constructed, and every
// MovieTags sets the count back when it is created, so the first id of each movie is 1
// whatever became of the movies before it (written, failed or abandoned). Each thread counts on
// its own: a movie is assembled on one thread, and a run on a worker thread never disturbs the
// numbering of a movie assembled elsewhere.
// Ids are 16 bits and 0 is none: a movie has 65535 ids, and taking one more is a programming
// error. A caller that builds pictures on and on asks first how many are left.
U16 NextCharacterId();
void ResetCharacterIds();
U32 CharacterIdsLeft();

} // namespace brindlecast
