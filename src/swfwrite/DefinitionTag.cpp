#include "swfwrite/DefinitionTag.h"

#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
namespace
{
    thread_local U16 characterIdCounter = 0;
    constexpr U16 kMaxCharacterId = 65535;
} // namespace

U16 DefinitionTag::CharacterId()
{
    WRITER_CHECK(false, "0");
    return 0;
}

U16 NextCharacterId()
{
    // Past the last id the counter would wrap to 0 and then repeat the movie's first ids.
    WRITER_CHECK(characterIdCounter < kMaxCharacterId, "characterIdCounter < 65535");
    return ++characterIdCounter;
}

void ResetCharacterIds()
{
    characterIdCounter = 0;
}

U32 CharacterIdsLeft()
{
    return kMaxCharacterId - characterIdCounter;
}

} // namespace brindlecast
