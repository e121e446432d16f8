#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace brindlecast::player
{

// Thrown when a frame needs more drawing than DrawingBudget allows; what() says which bound.
class DrawingRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The drawing work one frame may take. A few hundred bytes of movie can ask for unbounded work
// (a button that shows itself many times over, a shape of millions of edges placed on every
// depth, lines stroked across millions of pixels); past these bounds the frame is refused
// instead of drawn for minutes. Every movie the writer makes stays far below them.
class DrawingBudget
{
public:
    // Characters drawn, counting every button followed into and every shape under it.
    static constexpr std::uint64_t kMaxVisits = std::uint64_t { 1 } << 18;
    // Edges of the shapes drawn, counted again for every placement of a shape.
    static constexpr std::uint64_t kMaxEdges = std::uint64_t { 1 } << 21;
    // Pixels of the stage covered by fills and lines, and of bitmaps recoloured for drawing.
    static constexpr std::uint64_t kMaxPixels = std::uint64_t { 1 } << 31;
    // Length in stage pixels of the outlines filled: the rasteriser's work grows with every
    // pixel an edge crosses, however the edges overlap.
    static constexpr double kMaxOutlineLength = double(std::uint64_t { 1 } << 25);
    // Length in stage pixels of the lines stroked.
    static constexpr double kMaxStrokedLength = double(std::uint64_t { 1 } << 30);

    // Each throws DrawingRefused once its bound is passed.
    void visit();
    void edges(std::uint64_t count);
    void pixels(double count);
    void outline(double length);
    // A line of `length` stage pixels, `width` wide: its length, and its area as pixels
    // covered, since every segment is filled on its own whatever it overlaps.
    void stroke(double length, double width);

private:
    std::uint64_t visits_ = 0;
    std::uint64_t edges_ = 0;
    double pixels_ = 0;
    double outlined_ = 0;
    double stroked_ = 0;
};

} // namespace brindlecast::player
