/*
 * Holds and writes one button record: which states show a character, the character's id and layer,
 * and its placement matrix and colour transform.
 */
#include "swfwrite/ButtonRecord2.h"

#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

ButtonRecord2::ButtonRecord2(U8 stateHitTest_, U8 stateDown_, U8 stateOver_, U8 stateUp_,
    U16 characterId_, U16 layer_, Matrix* matrix_, ColorTransformWithAlpha* cxform_)
    : stateHitTest(stateHitTest_)
    , stateDown(stateDown_)
    , stateOver(stateOver_)
    , stateUp(stateUp_)
    , characterId(characterId_)
    , layer(layer_)
    , matrix(matrix_)
    , cxform(cxform_)
{
    // Write dereferences both without checking, so a missing one is refused here.
    WRITER_CHECK(matrix != nullptr && cxform != nullptr, "matrix && cxform");
}

ButtonRecord2::~ButtonRecord2() = default;

void ButtonRecord2::Write(SwfStream& stream) const
{
    // The four reserved bits and the four one-bit state flags fill exactly one byte, with the
    // hit-test flag first.
    stream.PutBits(0, 4); // reserved
    for (U8 state : { stateHitTest, stateDown, stateOver, stateUp })
        stream.PutBits(state, 1);
    stream.PutU16(characterId);
    stream.PutU16(layer);
    matrix->Write(stream);
    cxform->Write(stream);
}

} // namespace brindlecast
