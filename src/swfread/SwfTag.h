#pragma once

#include "base/TagCode.h"

#include <cstdint>
#include <vector>

namespace brindlecast::swfread
{

// One tag as stored: its code, the length field of its header, whether the header was the
// long (6-byte) form, and its body.
struct SwfTag {
    TagCode code = TagCode::End;
    uint32_t length = 0;
    bool longHeader = false;
    uint32_t offset = 0; // of the tag header in the uncompressed file
    std::vector<uint8_t> body;
    bool operator==(const SwfTag&) const = default;
};

} // namespace brindlecast::swfread
