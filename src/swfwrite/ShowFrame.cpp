/*
 * Writes the frame-ending tag, which has no body.
 */
#include "swfwrite/ShowFrame.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

void ShowFrame::Write(SwfStream& stream)
{
    stream.PutTag(TagCode::ShowFrame, 0, nullptr);
}

} // namespace brindlecast
