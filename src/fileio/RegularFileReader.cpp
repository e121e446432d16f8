#include "fileio/RegularFileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brindlecast::fileio
{

RegularFileReader::RegularFileReader(const std::filesystem::path& path)
{
    // O_NONBLOCK keeps the open of a pipe without a writer (or of a device) from waiting. It
    // stays set: an ordinary file ignores it, and a file that only looks regular to stat
    // (/proc/kmsg) then answers a read that would wait with EAGAIN instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    struct stat status {
    };
    if (::fstat(fd, &status) != 0)
        error_ = std::strerror(errno);
    else if (S_ISDIR(status.st_mode))
        error_ = "it is a folder";
    else if (!S_ISREG(status.st_mode))
        error_ = "it is not a regular file";
    if (!error_.empty()) {
        ::close(fd);
        return;
    }
    descriptor_ = fd;
    size_ = static_cast<std::uintmax_t>(status.st_size);
}

RegularFileReader::~RegularFileReader()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

long RegularFileReader::read(void* buffer, std::size_t length)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t count = ::read(descriptor_, bytes + got, length - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    return static_cast<long>(got);
}

std::string RegularFileReader::readErrorText(int error)
{
    if (error == EAGAIN || error == EWOULDBLOCK)
        return "reading it would wait for data that may never come (it is no ordinary file)";
    return std::strerror(error);
}

int RegularFileReader::release()
{
    return std::exchange(descriptor_, -1);
}

} // namespace brindlecast::fileio
