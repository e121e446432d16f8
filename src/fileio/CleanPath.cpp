#include "fileio/CleanPath.h"

#include <filesystem>

namespace brindlecast::fileio
{

std::string CleanAbsolutePath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error; // the current folder gone: a relative path stays as it is
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    std::string clean = absolute.lexically_normal().string();
    if (clean.size() > 1 && clean.ends_with('/'))
        clean.pop_back();
    return clean;
}

} // namespace brindlecast::fileio
