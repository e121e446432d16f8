#pragma once

#include <string>

namespace brindlecast
{

// What the exception being handled says, for a report: "out of memory" for a failed
// allocation, else its own text. Call it only inside a catch block.
std::string CurrentExceptionText();

} // namespace brindlecast
