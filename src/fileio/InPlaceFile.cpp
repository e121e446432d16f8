/*
 * Writes bytes into the file itself rather than through a rename. It tries an exclusive create
 * first, so it knows whether the file is its own, and otherwise truncates the existing file. It
 * refuses anything that is not a regular file, then writes and syncs. On a failure it removes a
 * file it created, or empties a file it found.
 */
#include "fileio/InPlaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brindlecast::fileio
{
namespace
{

    Error writeError(const std::filesystem::path& target, std::string_view what, int number)
    {
        return Error { ErrorCode::FileNotWritten,
            target.string() + ": " + std::string(what) + " (" + std::strerror(number) + ")" };
    }

    bool writeAll(int descriptor, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            // An interrupted write is retried; a write of zero bytes counts as a failure, so the
            // loop cannot spin.
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

} // namespace

Result<void> writeFileInPlace(const std::filesystem::path& target, std::string_view bytes)
{
    constexpr int kFlags
        = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK; // a FIFO: no wait for a reader
    bool created = true;
    // O_EXCL tells a file made here apart from one that was found, and that decides the cleanup on
    // failure.
    int descriptor = ::open(target.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0 && errno == EEXIST) {
        created = false;
        descriptor = ::open(target.c_str(), kFlags | O_TRUNC);
    }
    if (descriptor < 0)
        return writeError(target, "cannot open the file for writing", errno);
    struct stat status {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Error { ErrorCode::FileNotWritten, target.string() + ": it is not a regular file" };
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // errno is saved before ftruncate and close can overwrite it, so the reported cause is the
    // write's.
    const int writeErrno = errno;
    if (!written && !created) {
        [[maybe_unused]] const int ignored = ::ftruncate(descriptor, 0);
    }
    // A close error is reported only after a good write; after a failed write, the write's own
    // error is the one given.
    if (::close(descriptor) != 0 && written)
        return writeError(target, "cannot write the file", errno);
    if (!written) {
        if (created)
            ::unlink(target.c_str());
        return writeError(target, "cannot write the file", writeErrno);
    }
    return {};
}

} // namespace brindlecast::fileio
