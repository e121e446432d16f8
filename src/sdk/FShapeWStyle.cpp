/*
 * Holds a shape's style arrays and drawing records, and writes the styles, then the two index
 * widths, then the records in the order they were added.
 */
#include "sdk/FShapeWStyle.h"

#include "sdk/FSWFStream.h"
#include "sdk/FShapeRecords.h"
#include "sdk/FStyleArrays.h"

namespace brindlecast
{

// Both pointers are dereferenced here, so neither may be null; the style members are declared
// before the widths, so they are set first.
FShapeWStyle::FShapeWStyle(FFillStyleArray* fillStyles_, FLineStyleArray* lineStyles_)
    : fillStyles(fillStyles_)
    , lineStyles(lineStyles_)
    , fillIndexBits(FSWFStream::BitsNeeded(fillStyles->Count(), 0))
    , lineIndexBits(FSWFStream::BitsNeeded(lineStyles->Count(), 0))
{
}

FShapeWStyle::~FShapeWStyle() = default;

void FShapeWStyle::AddRecord(FShapeRec* record)
{
    records.emplace_back(record);
}

void FShapeWStyle::Write(FSWFStream& stream) const
{
    fillStyles->Write(stream);
    lineStyles->Write(stream);
    stream.PutBits(fillIndexBits, 4);
    stream.PutBits(lineIndexBits, 4);
    for (const auto& record : records)
        record->Write(stream);
    stream.PadToByte();
}

} // namespace brindlecast
