/*
 * Draws a display list with QPainter, charging each step to a DrawingBudget that may throw part
 * way. paint() goes over the placed objects, skipping clip layers, and hands each to
 * paintCharacter(), which draws shapes, follows buttons into their up-state records with joined
 * matrices and colour transforms, and notes other characters. paintShape() leaves out shapes too
 * far away or off the stage, then fills each region with a solid colour or a bitmap brush and
 * strokes its lines. Outlines come from the renderer's geometry cache, pictures from its bitmap
 * cache, and everything skipped goes to notes_.
 */
#include "player/DisplayListPainter.h"

#include "player/MovieRenderer.h"
#include "player/SwfTransforms.h"

#include <algorithm>
#include <cmath>

namespace brindlecast::player
{
namespace
{

    bool isClippedBitmapFill(uint8_t type)
    {
        // The two fill style types treated as clipped; other bitmap fills are left to the brush,
        // which repeats the picture.
        return type == 0x41 || type == 0x43;
    }

    // The button's records of the up state, lowest layer first.
    std::vector<const swfread::SwfButtonRecord*> upState(const swfread::SwfButton& button)
    {
        std::vector<const swfread::SwfButtonRecord*> records;
        for (const auto& record : button.records)
            if (record.up)
                records.push_back(&record);
        // A stable sort keeps records on one layer in their stored order, so a later one draws
        // above an earlier one.
        std::stable_sort(records.begin(), records.end(),
            [](const auto* a, const auto* b) { return a->layer < b->layer; });
        return records;
    }

    // At most how much longer a length becomes under the transform (its linear part's largest
    // stretch, bounded from above).
    double longestStretch(const QTransform& transform)
    {
        // The larger sum of absolute coefficients over the two output coordinates: a uniform scale
        // of 3 gives 3, and a shear with m21 = 1 on the identity gives 2.
        return std::max(std::abs(transform.m11()) + std::abs(transform.m21()),
            std::abs(transform.m12()) + std::abs(transform.m22()));
    }

} // namespace

DisplayListPainter::DisplayListPainter(
    MovieRenderer& renderer, QPainter& painter, const QRectF& stage, RenderNotes& notes)
    : renderer_(renderer)
    , painter_(painter)
    , stage_(stage)
    , notes_(notes)
{
}

void DisplayListPainter::paint(const swfread::SwfDisplayList& list, const QTransform& twipsToPixels)
{
    for (const swfread::SwfDisplayObject& object : list) {
        // A clipping layer is only noted: it is neither drawn nor applied to the depths under it.
        if (object.clipDepth) {
            notes_.add(
                "clipping layers are not drawn (depth " + std::to_string(object.depth) + ")");
            continue;
        }
        const ColorTransform colors
            = object.colorTransform ? ColorTransform(*object.colorTransform) : ColorTransform();
        // QTransform products apply left to right, so the object's matrix maps into stage twips
        // first and twipsToPixels then into image pixels.
        paintCharacter(object.characterId, toTransform(object.matrix) * twipsToPixels, colors, 0);
    }
}

void DisplayListPainter::paintCharacter(
    uint16_t id, const QTransform& toDevice, const ColorTransform& colors, int nesting)
{
    // Checked before visit(), so a fully transparent character costs nothing against the budget.
    if (colors.hidesEverything())
        return;
    budget_.visit();
    const swfread::SwfMovie& movie = renderer_.movie();
    if (const auto* stored = movie.character<swfread::SwfShape>(id)) {
        // Counted before the outline is built, which costs as much as the edges.
        budget_.edges(stored->records.size());
        // shapeGeometry cannot return null here, since the id was just found as a shape.
        paintShape(id, *renderer_.shapeGeometry(id), toDevice, colors);
    } else if (const auto* button = movie.character<swfread::SwfButton>(id)) {
        // nesting counts the buttons followed; at kMaxNesting the button is noted and not
        // followed, which ends a button that contains itself.
        if (nesting >= kMaxNesting) {
            notes_.add("buttons nested deeper than " + std::to_string(kMaxNesting)
                + " are not drawn (button " + std::to_string(id) + ")");
            return;
        }
        // Each record's matrix applies before the button's transform, and its colour transform
        // runs inside the placement's.
        for (const auto* record : upState(*button))
            paintCharacter(record->characterId, toTransform(record->matrix) * toDevice,
                colors.after(ColorTransform(record->colorTransform)), nesting + 1);
    } else if (movie.characters.count(id) != 0) {
        notes_.add(
            "character " + std::to_string(id) + " is a bitmap, which is drawn only as a fill");
    } else {
        notes_.add("character " + std::to_string(id) + " is not defined");
    }
}

void DisplayListPainter::paintShape(uint16_t id, const ShapeGeometry& shape,
    const QTransform& toDevice, const ColorTransform& colors)
{
    // Outline and line reach together, mapped to device pixels, decide both the distance check and
    // the culling.
    const QRectF reach = toDevice.mapRect(shape.bounds | shape.extent);
    // kMaxDrawExtent is 4194304 pixels, checked against both the size and the position of the
    // reach.
    if (reach.width() > kMaxDrawExtent || reach.height() > kMaxDrawExtent
        || std::abs(reach.x()) > kMaxDrawExtent || std::abs(reach.y()) > kMaxDrawExtent) {
        notes_.add("shape " + std::to_string(id) + " reaches too far beyond the stage to draw");
        return;
    }
    // Lines reach half their width past the bounds of some writers; a margin keeps them.
    if (!reach.adjusted(-64, -64, 64, 64).intersects(stage_))
        return;
    const QRectF covered = reach.intersected(stage_);
    // The on-stage area is charged once per fill: a 100 by 50 pixel area with 3 fills costs 15000.
    budget_.pixels(covered.width() * covered.height() * double(shape.fills.size()));
    painter_.setTransform(snapped(toDevice));
    for (const ShapeGeometry::Fill& fill : shape.fills) {
        // The fill's outline length is scaled by longestStretch into stage pixels before it is
        // charged.
        budget_.outline(fill.length * longestStretch(toDevice));
        if (fill.style.kind == swfread::SwfFillStyle::Kind::Solid)
            painter_.fillPath(fill.region, colors.apply(toColor(fill.style.color)));
        else
            paintBitmapFill(fill, colors);
    }
    for (const ShapeGeometry::Line& line : shape.lines)
        paintLine(line, toDevice, colors);
}

void DisplayListPainter::paintBitmapFill(
    const ShapeGeometry::Fill& fill, const ColorTransform& colors)
{
    const QTransform bitmapToShape = toTransform(fill.style.matrix);
    if (!bitmapToShape.isInvertible())
        return;
    // A bitmap that cannot be decoded is noted at every fill that uses it; the cache keeps the
    // reason so it is not decoded again.
    DecodedBitmap decoded = renderer_.bitmaps_->bitmap(fill.style.bitmapId);
    if (const auto* reason = std::get_if<std::string>(&decoded)) {
        notes_.add(*reason);
        return;
    }
    QImage image = std::get<QImage>(std::move(decoded));
    // Recolouring makes a copy of the whole picture, so all its pixels are charged, on the stage
    // or not.
    if (!colors.isIdentity()) {
        budget_.pixels(double(image.width()) * image.height());
        image = colors.apply(image);
    }

    QBrush brush(image);
    brush.setTransform(snapped(bitmapToShape));
    // save and restore keep the clip path to this one fill.
    painter_.save();
    // A clipped fill shows the bitmap once; the brush alone would repeat it.
    const QRectF bitmapArea = bitmapToShape.mapRect(QRectF(image.rect()));
    // No clip when the placed picture already contains the region's bounding box, since one copy
    // then covers all that is filled.
    if (isClippedBitmapFill(fill.style.type) && !bitmapArea.contains(fill.region.boundingRect())) {
        QPainterPath once;
        // Mapped as a polygon rather than with mapRect, so a rotated or sheared picture is clipped
        // to its own outline.
        once.addPolygon(bitmapToShape.map(QPolygonF(QRectF(image.rect()))));
        // IntersectClip keeps any clip already set on the painter.
        painter_.setClipPath(once, Qt::IntersectClip);
    }
    painter_.fillPath(fill.region, brush);
    painter_.restore();
}

void DisplayListPainter::paintLine(
    const ShapeGeometry::Line& line, const QTransform& toDevice, const ColorTransform& colors)
{
    const QColor color = colors.apply(toColor(line.style.color));
    // A fully transparent line is skipped before anything is charged.
    if (color.alpha() == 0)
        return;
    const double stretch = longestStretch(toDevice);
    // Length and width are in shape units; the stretch turns them into stage pixels for the
    // budget.
    budget_.stroke(line.length * stretch, line.style.width * stretch);
    // Thinner than a pixel on the stage is drawn one pixel wide.
    const double pixelsPerTwip = std::sqrt(std::abs(toDevice.determinant()));
    QPen pen(color, line.style.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (line.style.width * pixelsPerTwip < 1.0) {
        // The painter already holds toDevice, so the pen width is in shape units; a cosmetic pen
        // of width 0 is one device pixel wide whatever the transform.
        pen.setWidth(0);
        pen.setCosmetic(true);
    }
    painter_.strokePath(line.path, pen);
}

} // namespace brindlecast::player
