#pragma once

#include <ctime>
#include <string>

namespace brindlecast
{

// The stamps of report lines in the user's short date and time formats: the C library's "%x"
// and "%X" under the locale the process runs in (LC_TIME). The window and the command-line tool
// both stamp through here, so that one locale gives one text, the text `date +%x` shows.
std::string DateStampAt(std::time_t time);
std::string DateTimeStampAt(std::time_t time);

} // namespace brindlecast
