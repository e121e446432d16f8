/*
 * Writes a DoAction tag: each single-byte action code, then a zero end byte, in a body whose size
 * goes into the tag header.
 */
#include "swfwrite/DoAction.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

#include <algorithm>
#include <utility>

namespace brindlecast
{

DoAction::DoAction(std::vector<U8> actions_)
    : actions(std::move(actions_))
{
    // Codes of 0x80 and above carry a length and data, which this writer does not write.
    WRITER_CHECK(std::all_of(actions.begin(), actions.end(), [](U8 code) { return code < 0x80; }),
        "every action is a single byte");
}

void DoAction::Write(SwfStream& stream)
{
    SwfStream body;
    for (const U8 code : actions)
        body.PutU8(code);
    body.PutU8(0); // ActionEndFlag
    stream.PutTag(TagCode::DoAction, body.ByteSize(), &body);
}

} // namespace brindlecast
