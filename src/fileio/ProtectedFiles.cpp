/*
 * Records each protected file under both its device-and-inode identity and its absolute normal
 * path. A target is checked by identity when it exists, and by path only when it does not.
 */
#include "fileio/ProtectedFiles.h"

#include <sys/stat.h>

namespace brindlecast::fileio
{

namespace
{

    // Device and inode of the file the path leads to, links followed; none when it is not there.
    bool identityOf(const std::filesystem::path& path, std::pair<unsigned long, unsigned long>& id)
    {
        struct stat status {
        };
        if (::stat(path.c_str(), &status) != 0)
            return false;
        id = { static_cast<unsigned long>(status.st_dev),
            static_cast<unsigned long>(status.st_ino) };
        return true;
    }

    std::string normalPath(const std::filesystem::path& path)
    {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        // If absolute fails, the path is only normalised as written, so "a/./b" becomes "a/b".
        return (error ? path : absolute).lexically_normal().string();
    }

} // namespace

void ProtectedFiles::add(const std::filesystem::path& path, const std::string& role)
{
    std::pair<unsigned long, unsigned long> id;
    // A file that does not exist yet gets only a path entry; emplace keeps the first role when the
    // same file is added twice.
    if (identityOf(path, id))
        byIdentity_.emplace(id, role);
    byPath_.emplace(normalPath(path), role);
}

Result<void> ProtectedFiles::check(const std::filesystem::path& target) const
{
    std::pair<unsigned long, unsigned long> id;
    const std::string* role = nullptr;
    // An existing target is judged by identity alone; the path map is consulted only when stat
    // fails.
    if (identityOf(target, id)) {
        if (const auto found = byIdentity_.find(id); found != byIdentity_.end())
            role = &found->second;
    } else if (const auto found = byPath_.find(normalPath(target)); found != byPath_.end()) {
        role = &found->second;
    }
    if (role == nullptr)
        return {};
    return Error { ErrorCode::FileIsAnInput,
        target.string() + ": " + *role + "; a run never writes over it" };
}

} // namespace brindlecast::fileio
