#pragma once

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace brindlecast::fileio
{

// Reads all of the regular file at path, refusing one of more than limit bytes, so that a wrong
// or endless file (a pipe, a device, a huge file picked by mistake) neither blocks nor exhausts
// memory. The error's detail gives the cause without the file's name ("it is a folder"), for
// the caller to name the file in its own words.
Result<std::vector<std::uint8_t>> ReadWholeFile(
    const std::filesystem::path& path, std::size_t limit);

// The first count bytes of the same (all of it when shorter); a file of more than limit bytes
// is refused all the same.
Result<std::vector<std::uint8_t>> ReadFileStart(
    const std::filesystem::path& path, std::size_t count, std::size_t limit);

// A reading error with the file named the way the picture and movie readers name it:
// "NAME: cannot open the file: it is a folder".
Error NamingFile(std::string_view name, const Error& cause);

} // namespace brindlecast::fileio
