/*
 * Wraps a replacing file and counts the bytes appended, so that in-place writes and cuts are
 * checked against what exists.
 */
#include "swfwrite/OutputFile.h"

#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

OutputFile::OutputFile(const char* fileName)
    : file(fileName)
{
}

bool OutputFile::Write(const U8* data, std::size_t length)
{
    if (!file.write(data, length))
        return false;
    // size advances only after a successful write, so it matches the bytes written.
    size += length;
    return true;
}

bool OutputFile::WriteAt(std::uint64_t offset, const U8* data, std::size_t length)
{
    // WriteAt leaves size unchanged: it only overwrites bytes already appended.
    WRITER_CHECK(offset + length <= size, "offset + length <= size");
    return file.writeAt(offset, data, length);
}

bool OutputFile::CutTo(std::uint64_t length)
{
    WRITER_CHECK(length <= size, "length <= size");
    if (!file.cutTo(length))
        return false;
    size = length;
    return true;
}

} // namespace brindlecast
