/*
 * Keeps owned fill and line styles in index order, and writes each list as its count followed by
 * every style's own record.
 */
#include "sdk/FStyleArrays.h"

#include "sdk/FCheck.h"
#include "sdk/FSWFStream.h"

namespace brindlecast
{
namespace
{

    // Counts below 255 take one byte; larger ones the escape byte FF and a 16-bit count.
    void WriteStyleCount(FSWFStream& stream, U32 count)
    {
        // For example, 254 styles take one byte, while 300 take FF followed by 300 in 16 bits.
        if (count < 255) {
            stream.PutU8(count);
        } else {
            stream.PutU8(0xFF);
            stream.PutU16(count);
        }
    }

} // namespace

U32 FFillStyleArray::Add(FAFillStyle* fillStyle)
{
    F_CHECK(fillStyle != nullptr, "fillStyle");
    styles.emplace_back(fillStyle);
    return Count();
}

void FFillStyleArray::Write(FSWFStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

U32 FLineStyleArray::Add(FALineStyle* lineStyle)
{
    F_CHECK(lineStyle != nullptr, "lineStyle");
    styles.emplace_back(lineStyle);
    // As with fill styles, the count after the push is the new style's 1-based index.
    return Count();
}

void FLineStyleArray::Write(FSWFStream& stream) const
{
    WriteStyleCount(stream, Count());
    for (const auto& style : styles)
        style->Write(stream);
}

} // namespace brindlecast
