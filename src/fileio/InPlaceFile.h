#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string_view>

namespace brindlecast::fileio
{

// Writes `bytes` into the file at `target` itself, created when missing, for a reader that
// keeps the file it handed over open (a thumbnail service): a rename over it would leave the
// reader its old, empty file. A symbolic link is not followed. On a failure a file this call
// created is removed and a file it found is left empty, so a partial picture is never read.
Result<void> writeFileInPlace(const std::filesystem::path& target, std::string_view bytes);

} // namespace brindlecast::fileio
