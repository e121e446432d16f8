/*
 * Adds solid, bitmap and line styles to a shape and writes it as tag 2 through the shared shape
 * body.
 */
#include "sdk/FDTDefineShape.h"

#include "sdk/FCheck.h"
#include "sdk/FColor.h"
#include "sdk/FSWFStream.h"
#include "sdk/FStyleArrays.h"

namespace brindlecast
{

FDTDefineShape::FDTDefineShape(FRect* bounds_)
    : FADefineShape(bounds_)
{
}

U32 FDTDefineShape::AddSolidFillStyle(FColor* color)
{
    // Colours of this tag carry no alpha, three bytes each.
    color->SetWriteAlpha(false);
    return AddFill(new FFillStyleSolid(color));
}

U32 FDTDefineShape::AddLineStyle(U32 width, FColor* color)
{
    // Line styles can only be added while the style arrays are open, before FinishStyleArrays.
    F_CHECK(!styleArraysFinished, "!styleArraysFinished");
    color->SetWriteAlpha(false);
    return lineStyles->Add(new FLineStyle(width, color));
}

U32 FDTDefineShape::AddFillStyle(FFillStyleBitmap* style)
{
    return AddFill(style);
}

void FDTDefineShape::Write(FSWFStream& stream)
{
    FSWFStream body;
    WriteBody(body);
    stream.PutTag(2, body.ByteSize(), &body);
}

} // namespace brindlecast
