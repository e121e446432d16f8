#pragma once

#include <string>

namespace brindlecast
{

// Readies the process for drawing frames of `movie`: enough descriptors and Qt's pool threads
// started for the whole run, on the main heap. False after saying on standard error why the
// frames cannot be drawn.
bool PrepareDrawingThreads(const std::string& movie);

} // namespace brindlecast
