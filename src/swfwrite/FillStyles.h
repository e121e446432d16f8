#pragma once

#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class Color;
class Matrix;
class SwfStream;

// Abstract fill style.
class FillStyle
{
public:
    virtual ~FillStyle() = default;
    virtual void Write(SwfStream& stream) const = 0;
};

// Solid colour fill; owns its colour.
class SolidFill : public FillStyle
{
public:
    explicit SolidFill(Color* color);
    ~SolidFill() override;
    void Write(SwfStream& stream) const override;

private:
    std::unique_ptr<Color> color;
};

// Bitmap fill with its own matrix, which it owns.
class BitmapFill : public FillStyle
{
public:
    BitmapFill(U32 tiled, U16 bitmapId, Matrix* matrix);
    ~BitmapFill() override;
    void Write(SwfStream& stream) const override;

private:
    U32 tiled;
    U16 bitmapId;
    std::unique_ptr<Matrix> matrix;
};

// Bitmap fill drawn one bitmap pixel per screen pixel: a fixed matrix of scale 20.0.
class UnscaledBitmapFill : public FillStyle
{
public:
    UnscaledBitmapFill(U32 tiled, U16 bitmapId);
    void Write(SwfStream& stream) const override;

private:
    U32 tiled;
    U16 bitmapId;
};

} // namespace brindlecast
