#pragma once

#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class FillStyleArray;
class LineStyleArray;
class ShapeRecord;
class SwfStream;

// A shape's style arrays and drawing records; owns them all. The index widths are fixed from
// the style counts at construction.
class ShapeWithStyle
{
public:
    ShapeWithStyle(FillStyleArray* fillStyles, LineStyleArray* lineStyles);
    ~ShapeWithStyle();
    void AddRecord(ShapeRecord* record);
    void Write(SwfStream& stream) const;

    U32 FillIndexBits() const { return fillIndexBits; }
    U32 LineIndexBits() const { return lineIndexBits; }

private:
    std::unique_ptr<FillStyleArray> fillStyles;
    std::unique_ptr<LineStyleArray> lineStyles;
    U32 fillIndexBits;
    U32 lineIndexBits;
    std::vector<std::unique_ptr<ShapeRecord>> records;
};

} // namespace brindlecast
