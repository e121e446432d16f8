#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecast
{

// The entries of an image list's content: each "image" element in turn, cut after its closing
// tag. Text that is not an image element yields "0" entries, one per seven characters dropped,
// as files read before always did. Reading stops after `mostEntries` + 1 entries, so that a list
// too long to take costs no more than one that is taken.
std::vector<std::string> ReadImageEntries(
    std::string_view imageListContent, std::size_t mostEntries);

} // namespace brindlecast
