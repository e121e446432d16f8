/*
 * Writes a file through the byte sink interface, counting the bytes written so that later
 * overwrites and truncation can be checked against that count.
 */
#include "sdk/FOutputFile.h"

#include "sdk/FCheck.h"

namespace brindlecast
{

FOutputFile::FOutputFile(const char* fileName)
    : file(fileName)
{
}

bool FOutputFile::Write(const U8* data, std::size_t length)
{
    if (!file.write(data, length))
        return false;
    // Counted only after a whole write succeeds, so a failed write leaves the size as it was.
    size += length;
    return true;
}

bool FOutputFile::WriteAt(std::uint64_t offset, const U8* data, std::size_t length)
{
    // Overwrites may only touch bytes already written; they never extend the file or change the
    // count.
    F_CHECK(offset + length <= size, "offset + length <= size");
    return file.writeAt(offset, data, length);
}

bool FOutputFile::CutTo(std::uint64_t length)
{
    F_CHECK(length <= size, "length <= size");
    if (!file.cutTo(length))
        return false;
    size = length;
    return true;
}

} // namespace brindlecast
