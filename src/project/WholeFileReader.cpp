/*
 * Reads a whole file into memory in 64 KiB chunks through RegularFileReader, refusing files over a
 * byte limit. Every failure comes back as an empty result with a message naming the path.
 */
#include "project/WholeFileReader.h"

#include "fileio/RegularFileReader.h"

#include <cerrno>
#include <cstring>

namespace
{

constexpr std::size_t kChunk = 64 * 1024;

FileReadResult Failure(const std::string& path, const std::string& what)
{
    return { {}, "Could not read \"" + path + "\": " + what };
}

} // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t limit)
{
    brindlecast::fileio::RegularFileReader file(path);
    if (!file.isOpen())
        return Failure(path, file.error());
    // The size reported at open is checked first. The loop checks again, because the bytes
    // actually read can exceed that size.
    if (file.size() > limit)
        return Failure(path, "it is larger than " + std::to_string(limit) + " bytes");
    FileReadResult result;
    for (;;) {
        const std::size_t had = result.bytes.size();
        if (had > limit)
            return Failure(path, "it is larger than " + std::to_string(limit) + " bytes");
        // The buffer is grown by a full chunk before each read, then cut back to what was really
        // read.
        result.bytes.resize(had + kChunk);
        const long got = file.read(result.bytes.data() + had, kChunk);
        if (got < 0)
            return Failure(path, std::strerror(errno));
        result.bytes.resize(had + static_cast<std::size_t>(got));
        // A short read ends the loop. A 100 KiB file reads 65536 bytes and then 36864; a file of
        // exactly 64 KiB needs a second read that returns 0.
        if (got < static_cast<long>(kChunk))
            return result;
    }
}
