#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

// The character ids of one movie, handed out in the order they are asked for, from 1. Ids are
// 16 bits and 0 is none: a movie has 65535, and taking one more is a programming error. A
// caller that builds pictures on and on asks first how many are left.
class CharacterIds
{
public:
    U16 Take();
    U32 Left() const { return kLastId - taken; }

private:
    static constexpr U16 kLastId = 65535;
    U16 taken = 0;
};

} // namespace brindlecast
