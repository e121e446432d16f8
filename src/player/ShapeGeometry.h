#pragma once

#include "swfread/SwfShape.h"

#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace brindlecast::player
{

// A shape's outlines in its own coordinates (twips), built once per shape: for every fill
// style the closed region it covers and for every line style the edges it strokes, in the
// order the styles were defined. Styles that nothing uses are left out.
struct ShapeGeometry {
    struct Fill {
        swfread::SwfFillStyle style;
        QPainterPath region; // odd-even rule
        double length = 0; // of the outline, as Line::length
    };
    struct Line {
        swfread::SwfLineStyle style;
        QPainterPath path;
        double length = 0; // twips, curves by their control polygon (at least their length)
    };

    std::vector<Fill> fills;
    std::vector<Line> lines;
    QRectF bounds; // as the shape's header states them
    // What the edges reach (lines by half their width), whatever the header states.
    QRectF extent;

    // Whether the point (in the shape's coordinates) lies in one of the filled regions.
    bool contains(const QPointF& point) const;
};

// Follows the shape's records: each edge bounds the region of its fill style 1 on one side and
// of its fill style 0 on the other, so a style's region is the closed chains of the edges that
// name it, fill style 0 edges taken backwards. Edges naming a style past the current arrays
// belong to no region.
ShapeGeometry buildShapeGeometry(const swfread::SwfShape& shape);

} // namespace brindlecast::player
