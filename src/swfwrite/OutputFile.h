#pragma once

#include "fileio/ReplacingFile.h"
#include "swfwrite/ByteSink.h"
#include "swfwrite/SwfTypes.h"

#include <cstdint>
#include <string>

namespace brindlecast
{

// A movie file being written: a temporary file beside the target that replaces it only on
// Commit. Besides appending, it can fill in bytes written earlier (the header, once the movie's
// length and frame count are known) and cut back what was written after a point.
class OutputFile : public ByteSink
{
public:
    explicit OutputFile(const char* fileName);

    [[nodiscard]] bool Open() { return file.open(); }
    [[nodiscard]] bool Write(const U8* data, std::size_t length) override;
    [[nodiscard]] bool WriteAt(std::uint64_t offset, const U8* data, std::size_t length);
    [[nodiscard]] bool CutTo(std::uint64_t length);
    [[nodiscard]] bool Commit() { return file.commit(); }

    std::uint64_t Size() const { return size; }
    // What failed, naming the file; empty while nothing has.
    const std::string& Error() const { return file.error(); }

private:
    fileio::ReplacingFile file;
    std::uint64_t size = 0;
};

} // namespace brindlecast
