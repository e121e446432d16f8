/*
 * Keeps five running totals for one frame and throws DrawingRefused as soon as one passes its
 * bound, ending the frame where it stands.
 */
#include "player/DrawingBudget.h"

#include <algorithm>

namespace brindlecast::player
{
namespace
{

    void refuseOver(double spent, double bound, const std::string& what)
    {
        // Strictly greater, so reaching a bound exactly is still allowed; the message prints the
        // bound as a whole number.
        if (spent > bound)
            throw DrawingRefused("too much to draw: more than " + std::to_string(uint64_t(bound))
                + " " + what + " in one frame");
    }

} // namespace

void DrawingBudget::visit()
{
    // Counted before the check, so the 262145th visit throws.
    refuseOver(double(++visits_), double(kMaxVisits), "characters shown");
}

void DrawingBudget::edges(std::uint64_t count)
{
    edges_ += count;
    refuseOver(double(edges_), double(kMaxEdges), "shape edges");
}

void DrawingBudget::pixels(double count)
{
    pixels_ += count;
    refuseOver(pixels_, double(kMaxPixels), "pixels covered");
}

void DrawingBudget::outline(double length)
{
    outlined_ += length;
    refuseOver(outlined_, kMaxOutlineLength, "pixels of outlines filled");
}

void DrawingBudget::stroke(double length, double width)
{
    stroked_ += length;
    refuseOver(stroked_, kMaxStrokedLength, "pixels of lines stroked");
    // Area is charged at a width of at least 1, so a hairline still costs a pixel per unit of
    // length.
    pixels(length * std::max(width, 1.0));
}

} // namespace brindlecast::player
