#pragma once

#include "base/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace brindlecast::fileio
{

// The files a run reads and must never write over: its pictures, its project file, the movie it
// draws. A target is such a file when it is the same file on disk (device and inode, however the
// path gets there: another spelling, a symbolic link) or, where either does not exist, when both
// paths are the same once made absolute and normal.
class ProtectedFiles
{
public:
    // `role` says what the file is, for the message: "it is the project file".
    void add(const std::filesystem::path& path, const std::string& role);

    // Fails when writing `target` would replace a protected file, saying which ("TARGET: it is
    // the project file; a run never writes over it").
    Result<void> check(const std::filesystem::path& target) const;

private:
    std::map<std::pair<unsigned long, unsigned long>, std::string> byIdentity_;
    std::map<std::string, std::string> byPath_;
};

} // namespace brindlecast::fileio
