/*
 * Writes a GetURL action record: the code byte, a 16-bit length, then the URL and the target, each
 * ending in a zero byte. The constructor uses WRITER_CHECK to require that both strings exist and
 * that they fit in the length field.
 */
#include "swfwrite/ActionGetURL.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
namespace
{
    constexpr unsigned kActionGetURL = 0x83;
}

ActionGetURL::ActionGetURL(SwfString* url_, SwfString* target_)
    : url(url_)
    , target(target_)
{
    WRITER_CHECK(url != nullptr && target != nullptr, "url && target");
    WRITER_CHECK(Holds(url->Length(), target->Length()), "Holds(url, target)");
}

bool ActionGetURL::Holds(std::size_t urlBytes, std::size_t targetBytes)
{
    constexpr std::size_t kMaxLength = 0xFFFF;
    // Each string with its zero must fit, and so must their sum. For example, a 65,000-byte URL
    // and a 534-byte target give 65,001 + 535 = 65,536, one past the limit.
    return urlBytes < kMaxLength && targetBytes < kMaxLength
        && urlBytes + 1 + targetBytes + 1 <= kMaxLength;
}

ActionGetURL::~ActionGetURL() = default;

void ActionGetURL::Write(SwfStream& stream) const
{
    // The strings go into a separate stream first, so their total length is known before the
    // header that carries it is written.
    SwfStream strings;
    url->Write(strings, true);
    target->Write(strings, true);
    stream.PutU8(kActionGetURL);
    stream.PutU16(strings.ByteSize());
    stream.AppendStream(strings);
}

} // namespace brindlecast
