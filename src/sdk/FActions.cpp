/*
 * Builds and writes the action that opens a web address. The constructor checks that both strings
 * are present and fit. Write puts the action code, a 16-bit length and the two zero-terminated
 * strings.
 */
#include "sdk/FActions.h"

#include "sdk/FCheck.h"
#include "sdk/FSWFStream.h"
#include "sdk/FString.h"

namespace brindlecast
{
namespace
{
    constexpr unsigned kActionGetURL = 0x83;
}

FActionGetURL::FActionGetURL(FString* url_, FString* target_)
    : url(url_)
    , target(target_)
{
    F_CHECK(url != nullptr && target != nullptr, "url && target");
    F_CHECK(Holds(url->Length(), target->Length()), "Holds(url, target)");
}

bool FActionGetURL::Holds(std::size_t urlBytes, std::size_t targetBytes)
{
    constexpr std::size_t kMaxLength = 0xFFFF;
    // Example: a 100-byte address and a 10-byte target need 100 + 1 + 10 + 1 = 112 bytes, the two
    // 1s being the terminating zeros.
    return urlBytes < kMaxLength && targetBytes < kMaxLength
        && urlBytes + 1 + targetBytes + 1 <= kMaxLength;
}

FActionGetURL::~FActionGetURL() = default;

void FActionGetURL::Write(FSWFStream& stream) const
{
    // The strings go to their own stream first so that their byte count is known before the length
    // field is written.
    FSWFStream strings;
    url->Write(strings, true);
    target->Write(strings, true);
    stream.PutU8(kActionGetURL);
    stream.PutU16(strings.ByteSize());
    stream.AppendStream(strings);
}

} // namespace brindlecast
