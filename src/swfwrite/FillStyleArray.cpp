/*
 * Holds owned fill styles and writes their count followed by each style in the order they were
 * added.
 */
#include "swfwrite/FillStyleArray.h"

#include "swfwrite/FillStyle.h"
#include "swfwrite/StyleCount.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
U32 FillStyleArray::Add(FillStyle* fillStyle)
{
    WRITER_CHECK(fillStyle != nullptr, "fillStyle");
    styles.emplace_back(fillStyle);
    // The count is taken after the push, so the first style gets index 1.
    return Count();
}

void FillStyleArray::Write(SwfStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

} // namespace brindlecast
