#pragma once

#include "swfwrite/ButtonRecord.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class ColorTransformWithAlpha;
class Matrix;
class SwfStream;

// A character shown in the states whose flags are set, on a layer inside the button. The
// matrix and colour transform are required and owned.
class ButtonRecord2 : public ButtonRecord
{
public:
    ButtonRecord2(U8 stateHitTest, U8 stateDown, U8 stateOver, U8 stateUp, U16 characterId,
        U16 layer, Matrix* matrix, ColorTransformWithAlpha* cxform);
    ~ButtonRecord2() override;
    void Write(SwfStream& stream) const override;

private:
    U8 stateHitTest;
    U8 stateDown;
    U8 stateOver;
    U8 stateUp;
    U16 characterId;
    U16 layer;
    std::unique_ptr<Matrix> matrix;
    std::unique_ptr<ColorTransformWithAlpha> cxform;
};

} // namespace brindlecast
