/*
 * Numbers character definitions per thread: after each reset the next id is 1, then 2, and so on.
 */
#include "sdk/FDT.h"

#include "sdk/FCheck.h"

namespace
{
thread_local U16 characterIdCounter = 0;
}

U16 FDT::CharacterId()
{
    F_CHECK(false, "0");
    return 0;
}

U16 NextCharacterId()
{
    return ++characterIdCounter;
}

void ResetCharacterIds()
{
    characterIdCounter = 0;
}
