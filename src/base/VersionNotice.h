#pragma once

#include <string>
#include <string_view>

namespace brindlecast
{

// What --version prints, as GNU tools print it: the program and its version, then the
// copyright, the licence and the warranty lines.
inline std::string VersionNotice(std::string_view program, std::string_view version)
{
    return std::string(program) + " " + std::string(version)
        + "\n"
          "Copyright (C) 2026 The Brindlecast developers\n"
          "License MIT: <https://opensource.org/licenses/MIT>\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace brindlecast
