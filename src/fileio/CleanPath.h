#pragma once

#include <string>

namespace brindlecast::fileio
{

// `path` made absolute against the current folder, without "." or ".." parts, doubled
// separators or a trailing separator. The parts are taken as written, not resolved: a symbolic
// link stays as the user named it. An empty path stays empty.
std::string CleanAbsolutePath(const std::string& path);

} // namespace brindlecast::fileio
