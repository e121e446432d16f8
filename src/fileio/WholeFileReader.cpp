#include "fileio/WholeFileReader.h"

#include "fileio/RegularFileReader.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace brindlecast::fileio
{
namespace
{

    // Read on in steps of this size when a file grows while it is read.
    constexpr std::size_t kGrowthStep = 64 * 1024;

    Error tooLarge(std::size_t limit)
    {
        return { ErrorCode::FileTooLarge, "it is larger than " + std::to_string(limit) + " bytes" };
    }

    // Up to wanted bytes of the file, refused when it holds more than limit.
    Result<std::vector<std::uint8_t>> readUpTo(
        const std::filesystem::path& path, std::size_t wanted, std::size_t limit)
    {
        RegularFileReader file(path);
        if (!file.isOpen())
            return Error { ErrorCode::FileNotOpened, file.error() };
        if (file.size() > limit)
            return tooLarge(limit);
        // The size at the open is the first guess, allocated once; a file that grows meanwhile
        // is read on.
        std::vector<std::uint8_t> bytes(
            static_cast<std::size_t>(std::min<std::uintmax_t>(file.size(), wanted)));
        std::size_t have = 0;
        for (;;) {
            const long got = file.read(bytes.data() + have, bytes.size() - have);
            if (got < 0)
                return Error { ErrorCode::FileNotRead, RegularFileReader::readErrorText(errno) };
            have += static_cast<std::size_t>(got);
            if (have < bytes.size() || have == wanted)
                break;
            // Full: only a byte more makes room for more.
            std::uint8_t next = 0;
            const long more = file.read(&next, 1);
            if (more < 0)
                return Error { ErrorCode::FileNotRead, RegularFileReader::readErrorText(errno) };
            if (more == 0)
                break;
            bytes.resize(std::min(have + kGrowthStep, wanted));
            bytes[have++] = next;
        }
        if (have > limit)
            return tooLarge(limit);
        bytes.resize(have);
        return bytes;
    }

} // namespace

Result<std::vector<std::uint8_t>> ReadWholeFile(
    const std::filesystem::path& path, std::size_t limit)
{
    // One byte past the limit tells a file that grew beyond it.
    return readUpTo(path, limit + 1, limit);
}

Result<std::vector<std::uint8_t>> ReadFileStart(
    const std::filesystem::path& path, std::size_t count, std::size_t limit)
{
    return readUpTo(path, std::min(count, limit), limit);
}

Error NamingFile(std::string_view name, const Error& cause)
{
    return { cause.code,
        std::string(name) + ": " + std::string(ErrorText(cause.code)) + ": " + cause.detail };
}

} // namespace brindlecast::fileio
