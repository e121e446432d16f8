/*
 * Carries a shape definition through its two phases and writes the body both shape tags share.
 * Fills go into open arrays. FinishStyleArrays hands both arrays to a ShapeWithStyle, which fixes
 * the index widths. Each record added afterwards is given those widths, and WriteBody writes id,
 * bounds and shape. Each step checks the phase with WRITER_CHECK.
 */
#include "swfwrite/ShapeTag.h"

#include "swfwrite/FillStyleArray.h"
#include "swfwrite/LineStyleArray.h"
#include "swfwrite/Rect.h"
#include "swfwrite/ShapeRecord.h"
#include "swfwrite/ShapeWithStyle.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

ShapeTag::ShapeTag(U16 characterId, Rect* bounds_)
    : DefinitionTag(characterId)
    , fillStyles(std::make_unique<FillStyleArray>())
    , lineStyles(std::make_unique<LineStyleArray>())
    , bounds(bounds_)
{
}

ShapeTag::~ShapeTag() = default;

U32 ShapeTag::AddFill(FillStyle* style)
{
    WRITER_CHECK(!styleArraysFinished, "!styleArraysFinished");
    return fillStyles->Add(style);
}

void ShapeTag::FinishStyleArrays()
{
    WRITER_CHECK(!styleArraysFinished, "!styleArraysFinished");
    styleArraysFinished = true;
    // After release, fillStyles and lineStyles are null. The finished flag keeps AddFill from
    // reaching them.
    shapeWithStyle = std::make_unique<ShapeWithStyle>(fillStyles.release(), lineStyles.release());
}

void ShapeTag::AddShapeRecord(ShapeRecord* record)
{
    WRITER_CHECK(styleArraysFinished, "styleArraysFinished");
    // The widths are set before the record is stored, so every record has them before it is
    // written.
    record->SetFillBits(shapeWithStyle->FillIndexBits());
    record->SetLineBits(shapeWithStyle->LineIndexBits());
    shapeWithStyle->AddRecord(record);
}

void ShapeTag::WriteBody(SwfStream& body) const
{
    WRITER_CHECK(styleArraysFinished, "styleArraysFinished");
    body.PutU16(CharacterId());
    bounds->Write(body);
    shapeWithStyle->Write(body);
}

} // namespace brindlecast
