#include "swfwrite/CharacterIds.h"

#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

U16 CharacterIds::Take()
{
    // Past the last id the count would wrap to 0 and then repeat the movie's first ids.
    WRITER_CHECK(taken < kLastId, "characterIdCounter < 65535");
    return ++taken;
}

} // namespace brindlecast
