#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace brindlecast::fileio
{

// A file opened for reading only when it is a regular file. Neither the open nor a read ever
// blocks: a named pipe without a writer, a device or a socket given as a picture, project or
// text file is refused at once, and a read of a file that only looks regular (/proc/kmsg) that
// would wait fails with EAGAIN, instead of hanging the program or feeding it endless bytes.
class RegularFileReader
{
public:
    explicit RegularFileReader(const std::filesystem::path& path);
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Why the file could not be opened ("it is a folder", "it is not a regular file", or the
    // system's text), without the file's name; empty when it is open.
    const std::string& error() const { return error_; }
    // The size when it was opened.
    std::uintmax_t size() const { return size_; }

    // Reads up to `length` bytes, fewer only at the end of the file; -1 on a read error, with
    // errno set (EAGAIN for a read that would wait).
    long read(void* buffer, std::size_t length);
    // The words for a read's errno, the cause of a read that would wait among them.
    static std::string readErrorText(int error);
    // Hands the descriptor over (to fdopen, say), still non-blocking; the reader no longer
    // closes it.
    int release();

private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    std::string error_;
};

} // namespace brindlecast::fileio
