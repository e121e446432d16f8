/*
 * Writes the place-object tag. One flag byte says which optional fields follow, then only those
 * fields are written, in a fixed order after the depth. The matrix, colour transform and name
 * appear when their pointers are set. Clip depth, ratio and character appear when their flags are
 * set.
 */
#include "sdk/FCTPlaceObject2.h"

#include "sdk/FCXFormWAlpha.h"
#include "sdk/FMatrix.h"
#include "sdk/FSWFStream.h"
#include "sdk/FString.h"

namespace brindlecast
{

FCTPlaceObject2::FCTPlaceObject2(U16 hasClipDepth_, U16 hasRatio_, U16 hasCharacter_, U16 move_,
    U16 depth_, U16 characterId_, FMatrix* matrix_, FCXFormWAlpha* cxform_, U16 ratio_,
    FString* name_, U16 clipDepth_)
    : hasClipDepth(hasClipDepth_)
    , hasRatio(hasRatio_)
    , hasCharacter(hasCharacter_)
    , move(move_)
    , depth(depth_)
    , characterId(characterId_)
    , matrix(matrix_)
    , cxform(cxform_)
    , ratio(ratio_)
    , name(name_)
    , clipDepth(clipDepth_)
{
}

FCTPlaceObject2::~FCTPlaceObject2() = default;

void FCTPlaceObject2::Write(FSWFStream& stream)
{
    FSWFStream body;
    // Each flag must agree with whether its field is written below, since a set flag with no field
    // behind it would shift every later field.
    const U32 flags[] = { 0, hasClipDepth, name != nullptr, hasRatio, cxform != nullptr,
        matrix != nullptr, hasCharacter, move }; // clip actions are never written
    for (U32 flag : flags)
        body.PutBits(flag, 1);
    body.PutU16(depth);
    if (hasCharacter)
        body.PutU16(characterId);
    if (matrix)
        matrix->Write(body);
    if (cxform)
        cxform->Write(body);
    if (hasRatio)
        body.PutU16(ratio);
    if (name)
        name->Write(body, true);
    if (hasClipDepth)
        body.PutU16(clipDepth);
    // The body is built first so that PutTag gets its byte count; a depth and a character id alone
    // give 1 + 2 + 2 = 5 bytes.
    stream.PutTag(26, body.ByteSize(), &body);
}

} // namespace brindlecast
