/*
 * Builds a shape definition in a fixed order, enforced by F_CHECK. Fill styles are added first;
 * FinishStyleArrays then hands the style arrays to an FShapeWStyle. Shape records are added after
 * that, and finally WriteBody emits the character id, bounds and shape.
 */
#include "sdk/FADefineShape.h"

#include "sdk/FCheck.h"
#include "sdk/FRect.h"
#include "sdk/FSWFStream.h"
#include "sdk/FShapeRecords.h"
#include "sdk/FShapeWStyle.h"
#include "sdk/FStyleArrays.h"

namespace brindlecast
{

FADefineShape::FADefineShape(FRect* bounds_)
    : fillStyles(std::make_unique<FFillStyleArray>())
    , lineStyles(std::make_unique<FLineStyleArray>())
    , characterId(NextCharacterId())
    , bounds(bounds_)
{
}

FADefineShape::~FADefineShape() = default;

U32 FADefineShape::AddFill(FAFillStyle* style)
{
    F_CHECK(!styleArraysFinished, "!styleArraysFinished");
    return fillStyles->Add(style);
}

void FADefineShape::FinishStyleArrays()
{
    F_CHECK(!styleArraysFinished, "!styleArraysFinished");
    styleArraysFinished = true;
    // release() hands both arrays over to shapeWithStyle and leaves the members null. The flag set
    // above stops any later AddFill from using them.
    shapeWithStyle = std::make_unique<FShapeWStyle>(fillStyles.release(), lineStyles.release());
}

void FADefineShape::AddShapeRecord(FShapeRec* record)
{
    F_CHECK(styleArraysFinished, "styleArraysFinished");
    // The index bit widths depend on the final style counts, which is why records may only be
    // added after FinishStyleArrays.
    record->SetFillBits(shapeWithStyle->FillIndexBits());
    record->SetLineBits(shapeWithStyle->LineIndexBits());
    shapeWithStyle->AddRecord(record);
}

void FADefineShape::WriteBody(FSWFStream& body) const
{
    F_CHECK(styleArraysFinished, "styleArraysFinished");
    body.PutU16(characterId);
    bounds->Write(body);
    shapeWithStyle->Write(body);
}

} // namespace brindlecast
