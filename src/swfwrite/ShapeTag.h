#pragma once

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class FillStyle;
class FillStyleArray;
class LineStyleArray;
class Rect;
class ShapeRecord;
class ShapeWithStyle;

// What both shape tags share. A shape is built in two phases: styles are added while the style
// arrays are open; FinishStyleArrays closes them and fixes the index widths; then the drawing
// records are added (a style change, the edges, one end record). Owns the bounds, the style
// arrays and the records.
class ShapeTag : public DefinitionTag
{
public:
    ~ShapeTag() override;
    void FinishStyleArrays();
    void AddShapeRecord(ShapeRecord* record);

protected:
    ShapeTag(U16 characterId, Rect* bounds);
    U32 AddFill(FillStyle* style);
    // Character id, bounds and shape with its styles.
    void WriteBody(SwfStream& body) const;

    std::unique_ptr<FillStyleArray> fillStyles;
    std::unique_ptr<LineStyleArray> lineStyles;
    bool styleArraysFinished = false;

private:
    std::unique_ptr<Rect> bounds;
    std::unique_ptr<ShapeWithStyle> shapeWithStyle;
};

} // namespace brindlecast
