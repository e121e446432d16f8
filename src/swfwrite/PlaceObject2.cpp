/*
 * Serialises a PlaceObject2 tag: a flag byte telling which optional fields follow, then the depth,
 * then each present field, all wrapped in a tag header sized from the finished body.
 */
#include "swfwrite/PlaceObject2.h"

#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

namespace brindlecast
{

PlaceObject2::PlaceObject2(U16 hasClipDepth_, U16 hasRatio_, U16 hasCharacter_, U16 move_,
    U16 depth_, U16 characterId_, Matrix* matrix_, ColorTransformWithAlpha* cxform_, U16 ratio_,
    SwfString* name_, U16 clipDepth_)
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

PlaceObject2::~PlaceObject2() = default;

void PlaceObject2::Write(SwfStream& stream)
{
    SwfStream body;
    // The flags go most significant first: clip actions, clip depth, name, ratio, colour
    // transform, matrix, character, move. The fields below follow the same order. Name, colour
    // transform and matrix are flagged by whether their pointers are set, so flag and field always
    // agree.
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
    // The body is built apart so that its byte size is known for the tag header.
    stream.PutTag(TagCode::PlaceObject2, body.ByteSize(), &body);
}

} // namespace brindlecast
