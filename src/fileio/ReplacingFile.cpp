#include "fileio/ReplacingFile.h"

#include "fileio/TemporaryFileRegistry.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brindlecast::fileio
{

namespace
{

    constexpr int kTemporaryNameAttempts = 100;

    // Bytes of the target's name kept in the temporary name, so that a target name near the
    // system's limit of 255 bytes still leaves room for the rest.
    constexpr std::size_t kNameBytesInTemporary = 32;

    // Links followed one after the other before giving up, as the kernel does.
    constexpr int kMaxLinkHops = 40;

    constexpr const char* kPlantedLink = " is a symbolic link in a folder that everyone may write "
                                         "to, made by someone else; it is not followed";

    std::filesystem::path folderOf(const std::filesystem::path& target)
    {
        return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    }

    // Best effort: makes the rename itself survive a power cut.
    void syncFolderOf(const std::filesystem::path& target)
    {
        const int fd = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    // The target's name cut to kNameBytesInTemporary bytes, never inside a UTF-8 character.
    std::string shortName(const std::filesystem::path& target)
    {
        std::string name = target.filename().string();
        if (name.size() <= kNameBytesInTemporary)
            return name;
        std::size_t end = kNameBytesInTemporary;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
        return name.substr(0, end);
    }

    // The kernel's rule for protected symbolic links: a link in a sticky folder that everyone
    // may write to (such as /tmp) is followed only when it belongs to the user or to the
    // folder's owner, so that nobody can plant a link there that makes us overwrite another
    // file. Elsewhere only those who may write the folder can have made the link.
    bool mayFollowLink(const struct stat& link, const std::filesystem::path& folder)
    {
        struct stat holder {
        };
        if (::stat(folder.c_str(), &holder) != 0)
            return false;
        const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
        return !shared || link.st_uid == ::geteuid() || link.st_uid == holder.st_uid;
    }

} // namespace

// The folders on the way to a file are links too: a folder planted as a link in a shared
// folder would put the file, and the files replaced, somewhere else.
bool ReplacingFile::checkFolderLinks(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    std::filesystem::path walked;
    for (const auto& step : error ? folder : absolute) {
        walked /= step;
        struct stat link {
        };
        if (::lstat(walked.c_str(), &link) == 0 && S_ISLNK(link.st_mode)
            && !mayFollowLink(link, folderOf(walked)))
            return fail("its folder " + walked.string() + kPlantedLink, 0);
    }
    return true;
}

// Writing through a symbolic link replaces the file it points at, not the link; each link on
// the way must pass mayFollowLink.
bool ReplacingFile::resolveTarget()
{
    target_ = requested_;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!checkFolderLinks(folderOf(target_)))
            return false;
        struct stat link {
        };
        if (::lstat(target_.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return true;
        if (!mayFollowLink(link, folderOf(target_)))
            return fail(std::string("it") + kPlantedLink, 0);
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target_, error);
        if (error)
            return fail("cannot read the symbolic link", error.value());
        target_ = next.is_absolute() ? next : folderOf(target_) / next;
    }
    return fail("cannot follow the symbolic link", ELOOP);
}

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : requested_(std::move(target))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open()
{
    if (!resolveTarget())
        return false;
    struct stat earlier {
    };
    if (::stat(target_.c_str(), &earlier) == 0) {
        if (S_ISDIR(earlier.st_mode))
            return fail("it is a folder", 0);
        if (!S_ISREG(earlier.st_mode))
            return fail("it is not a regular file", 0);
        keepsMode_ = true;
        earlierMode_ = earlier.st_mode & 07777;
    }

    // A name of our own (process id and counter) created with O_EXCL never takes over anyone's
    // file; the 0666 mode lets the creation mask apply as for any new file.
    static std::atomic<unsigned> counter { 0 };
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary_ = folderOf(target_)
            / ("." + shortName(target_) + "." + std::to_string(::getpid()) + "."
                + std::to_string(counter++) + ".tmp");
        // Registered before it exists, so that a signal right after its creation removes it too
        // (the name holds our process id: nobody else's file can bear it).
        registrySlot_ = registerTemporaryFile(temporary_.c_str());
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ >= 0)
            return true;
        unregisterTemporaryFile(std::exchange(registrySlot_, -1)); // leaves errno alone
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary_.clear();
    return fail("cannot create a file in its folder", error);
}

bool ReplacingFile::write(const void* data, std::size_t length)
{
    if (!error_.empty() || descriptor_ < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t written = ::write(descriptor_, bytes, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write", errno);
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacingFile::writeAt(std::uint64_t offset, const void* data, std::size_t length)
{
    if (!error_.empty() || descriptor_ < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t written = ::pwrite(descriptor_, bytes, length, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write", errno);
        }
        bytes += written;
        offset += static_cast<std::uint64_t>(written);
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplacingFile::cutTo(std::uint64_t length)
{
    if (!error_.empty() || descriptor_ < 0)
        return false;
    if (::ftruncate(descriptor_, static_cast<off_t>(length)) != 0
        || ::lseek(descriptor_, static_cast<off_t>(length), SEEK_SET) < 0)
        return fail("cannot write", errno);
    return true;
}

bool ReplacingFile::commit()
{
    if (!error_.empty() || descriptor_ < 0)
        return false;
    if (keepsMode_ && ::fchmod(descriptor_, static_cast<mode_t>(earlierMode_)) != 0)
        return fail("cannot keep its permissions", errno);
    if (::fsync(descriptor_) != 0)
        return fail("cannot write", errno);
    const int closed = ::close(std::exchange(descriptor_, -1));
    if (closed != 0)
        return fail("cannot write", errno);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail("cannot replace it", errno);
    temporary_.clear();
    unregisterTemporaryFile(std::exchange(registrySlot_, -1));
    syncFolderOf(target_);
    return true;
}

bool ReplacingFile::fail(std::string_view what, int errorNumber)
{
    error_ = requested_.string() + ": " + std::string(what);
    if (errorNumber != 0)
        error_ += std::string(": ") + std::strerror(errorNumber);
    discard();
    return false;
}

void ReplacingFile::discard()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        unregisterTemporaryFile(std::exchange(registrySlot_, -1));
    }
}

Result<void> writeFileReplacing(const std::filesystem::path& target, std::string_view bytes)
{
    ReplacingFile file(target);
    if (file.open() && file.write(bytes.data(), bytes.size()) && file.commit())
        return {};
    return Error { ErrorCode::FileNotWritten, file.error() };
}

} // namespace brindlecast::fileio
