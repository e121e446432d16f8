#pragma once

#include "player/ColorTransform.h"
#include "player/DrawingBudget.h"
#include "player/RenderNotes.h"
#include "player/ShapeGeometry.h"
#include "swfread/SwfDisplayObject.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>

namespace brindlecast::player
{

class MovieRenderer;

// Paints one display list onto a stage with QPainter: shapes through their outlines, bitmap
// fills with nearest-pixel sampling (a bitmap placed at whole pixels with a 20-twip pixel size
// lands pixel for pixel), buttons in their up state, nested to a fixed depth. What cannot be
// drawn is noted and left out; a frame that needs more work than DrawingBudget allows throws
// DrawingRefused part way.
class DisplayListPainter
{
public:
    // Buttons inside buttons deeper than this are left out, so that a button made of itself
    // ends.
    static constexpr int kMaxNesting = 8;
    // A character spread wider or taller than this many pixels is left out: the rasteriser's
    // coordinates do not reach so far.
    static constexpr double kMaxDrawExtent = 1 << 22;

    DisplayListPainter(
        MovieRenderer& renderer, QPainter& painter, const QRectF& stage, RenderNotes& notes);

    void paint(const swfread::SwfDisplayList& list, const QTransform& twipsToPixels);

private:
    void paintCharacter(
        uint16_t id, const QTransform& toDevice, const ColorTransform& colors, int nesting);
    void paintShape(uint16_t id, const ShapeGeometry& shape, const QTransform& toDevice,
        const ColorTransform& colors);
    void paintBitmapFill(const ShapeGeometry::Fill& fill, const ColorTransform& colors);
    void paintLine(
        const ShapeGeometry::Line& line, const QTransform& toDevice, const ColorTransform& colors);

    MovieRenderer& renderer_;
    QPainter& painter_;
    QRectF stage_;
    RenderNotes& notes_;
    DrawingBudget budget_;
};

} // namespace brindlecast::player
