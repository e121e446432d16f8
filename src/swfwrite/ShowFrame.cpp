#include "swfwrite/ShowFrame.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

void ShowFrame::Write(SwfStream& stream)
{
    stream.PutTag(1, 0, nullptr);
}

} // namespace brindlecast
