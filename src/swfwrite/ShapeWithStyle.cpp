/*
 * Holds a shape's styles and records and writes them in order: fill array, line array, two 4-bit
 * index widths, records, padding.
 */
#include "swfwrite/ShapeWithStyle.h"

#include "swfwrite/FillStyleArray.h"
#include "swfwrite/LineStyleArray.h"
#include "swfwrite/ShapeRecord.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

ShapeWithStyle::ShapeWithStyle(FillStyleArray* fillStyles_, LineStyleArray* lineStyles_)
    : fillStyles(fillStyles_)
    , lineStyles(lineStyles_)
    , fillIndexBits(SwfStream::BitsNeeded(fillStyles->Count(), 0))
    , lineIndexBits(SwfStream::BitsNeeded(lineStyles->Count(), 0))
{
}

ShapeWithStyle::~ShapeWithStyle() = default;

void ShapeWithStyle::AddRecord(ShapeRecord* record)
{
    records.emplace_back(record);
}

void ShapeWithStyle::Write(SwfStream& stream) const
{
    fillStyles->Write(stream);
    lineStyles->Write(stream);
    stream.PutBits(fillIndexBits, 4);
    stream.PutBits(lineIndexBits, 4);
    for (const auto& record : records)
        record->Write(stream);
    // Records are bit-packed, so one padding after the last one aligns the whole shape.
    stream.PadToByte();
}

} // namespace brindlecast
