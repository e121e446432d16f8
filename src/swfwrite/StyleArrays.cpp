/*
 * Serialises fill and line style arrays: Add appends a non-null style and returns the new count,
 * and Write puts the count followed by each style's own record in insertion order.
 */
#include "swfwrite/StyleArrays.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
namespace
{

    // Counts below 255 take one byte; larger ones the escape byte FF and a 16-bit count.
    void WriteStyleCount(SwfStream& stream, U32 count)
    {
        // 255 already takes the escape form: 255 gives FF FF 00, while 10 gives 0A.
        if (count < 255) {
            stream.PutU8(count);
        } else {
            stream.PutU8(0xFF);
            stream.PutU16(count);
        }
    }

} // namespace

// Returns the count after adding, so the first style gets 1 and the second 2.
U32 FillStyleArray::Add(FillStyle* fillStyle)
{
    WRITER_CHECK(fillStyle != nullptr, "fillStyle");
    styles.emplace_back(fillStyle);
    return Count();
}

void FillStyleArray::Write(SwfStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

U32 LineStyleArray::Add(LineStyle* lineStyle)
{
    WRITER_CHECK(lineStyle != nullptr, "lineStyle");
    styles.emplace_back(lineStyle);
    return Count();
}

void LineStyleArray::Write(SwfStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

} // namespace brindlecast
