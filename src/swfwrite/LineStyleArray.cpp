/*
 * Holds owned line styles and writes their count followed by each style in the order they were
 * added.
 */
#include "swfwrite/LineStyleArray.h"

#include "swfwrite/LineStyle.h"
#include "swfwrite/StyleCount.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
U32 LineStyleArray::Add(LineStyle* lineStyle)
{
    WRITER_CHECK(lineStyle != nullptr, "lineStyle");
    styles.emplace_back(lineStyle);
    // The count is taken after the push, so the first style gets index 1.
    return Count();
}

void LineStyleArray::Write(SwfStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

} // namespace brindlecast
