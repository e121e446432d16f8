#pragma once

#include <string>
#include <string_view>

namespace brindlecast
{

// A file name as a line of a report or of a command's output shows it: control characters
// (a line feed, an escape) become "\n", "\t", "\r" or "\xHH", so that a name can neither split
// its line nor forge another. Every other byte is kept.
std::string ShownName(std::string_view name);

} // namespace brindlecast
