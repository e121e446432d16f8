/*
 * Turns a shape's records into one painter path per used fill style and per used line style,
 * measured in twips. buildShapeGeometry walks the records with a pen position and the current fill
 * 0, fill 1 and line style. It hands each edge to StyleEdges, which files it under those styles.
 * StyleEdges::finish then links each fill's edges into chains with chainEdges and strokes each
 * line's edges in order with followEdges. Finally the extent is gathered from the finished paths.
 */
#include "player/ShapeGeometry.h"

#include "player/SwfTransforms.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace brindlecast::player
{
namespace
{

    // Twips, wide enough that a long run of hostile deltas cannot overflow.
    using Point = std::pair<int64_t, int64_t>;

    struct Edge {
        Point from;
        Point to;
        std::optional<Point> control; // curved edges only
        // Swaps the ends but keeps the control point, which a quadratic curve shares in both
        // directions.
        Edge reversed() const { return { to, from, control }; }
        double length() const
        {
            const auto distance = [](const Point& a, const Point& b) {
                return std::hypot(double(b.first - a.first), double(b.second - a.second));
            };
            // A curve is measured along its two control-polygon legs, which is never shorter than
            // the curve itself.
            return control ? distance(from, *control) + distance(*control, to) : distance(from, to);
        }
    };

    QPointF toPointF(const Point& point)
    {
        return QPointF(static_cast<double>(point.first), static_cast<double>(point.second));
    }

    void appendEdge(QPainterPath& path, const Edge& edge)
    {
        if (edge.control)
            path.quadTo(toPointF(*edge.control), toPointF(edge.to));
        else
            path.lineTo(toPointF(edge.to));
    }

    // Links the edges end to start into chains, each a subpath.
    QPainterPath chainEdges(const std::vector<Edge>& edges)
    {
        std::map<Point, std::vector<size_t>> startingAt;
        // Indices are pushed from last to first, so back() of each list holds the earliest edge
        // starting at that point.
        for (size_t i = edges.size(); i-- > 0;)
            startingAt[edges[i].from].push_back(i);
        std::vector<bool> used(edges.size(), false);
        const auto nextFrom = [&](const Point& point) -> std::optional<size_t> {
            const auto found = startingAt.find(point);
            if (found == startingAt.end())
                return std::nullopt;
            auto& candidates = found->second;
            // Used edges are dropped lazily when met, so every index leaves each list at most
            // once.
            while (!candidates.empty() && used[candidates.back()])
                candidates.pop_back();
            if (candidates.empty())
                return std::nullopt;
            return candidates.back();
        };

        QPainterPath path;
        // Each chain opens at the earliest unused edge and follows edges whose start meets the
        // previous end until none is left. For example, (0,0)→(10,0), (10,0)→(10,10) and
        // (10,10)→(0,0) become one subpath. No closeSubpath is added, since filling closes it
        // anyway.
        for (size_t first = 0; first < edges.size(); ++first) {
            if (used[first])
                continue;
            path.moveTo(toPointF(edges[first].from));
            for (std::optional<size_t> at = first; at; at = nextFrom(edges[*at].to)) {
                used[*at] = true;
                appendEdge(path, edges[*at]);
            }
        }
        return path;
    }

    // Lines are stroked as drawn, a new subpath wherever an edge does not start at the end of
    // the previous one.
    QPainterPath followEdges(const std::vector<Edge>& edges)
    {
        QPainterPath path;
        std::optional<Point> end;
        for (const Edge& edge : edges) {
            // end starts empty, so the first edge always opens a subpath.
            if (edge.from != end)
                path.moveTo(toPointF(edge.from));
            appendEdge(path, edge);
            end = edge.to;
        }
        return path;
    }

    double totalLength(const std::vector<Edge>& edges)
    {
        double length = 0;
        for (const Edge& edge : edges)
            length += edge.length();
        return length;
    }

    // The styles of the shape and of every new-styles record, one after another, with the
    // edges of each.
    class StyleEdges
    {
    public:
        explicit StyleEdges(const swfread::SwfShape& shape)
        {
            addStyles(shape.fillStyles, shape.lineStyles);
        }

        void addStyles(const std::vector<swfread::SwfFillStyle>& fills,
            const std::vector<swfread::SwfLineStyle>& lines)
        {
            // A new-styles record starts fresh 1-based numbering at the end of the arrays. Earlier
            // styles keep their slots and the edges already filed under them.
            fillBase_ = fills_.size();
            lineBase_ = lines_.size();
            for (const auto& style : fills)
                fills_.push_back({ style, {} });
            for (const auto& style : lines)
                lines_.push_back({ style, {} });
        }

        // The style of a 1-based index into the current arrays, if there is one.
        std::optional<size_t> fill(uint32_t index) const
        {
            return select(index, fillBase_, fills_.size());
        }
        std::optional<size_t> line(uint32_t index) const
        {
            return select(index, lineBase_, lines_.size());
        }

        void add(const Edge& edge, std::optional<size_t> fill0, std::optional<size_t> fill1,
            std::optional<size_t> line)
        {
            // An edge with the same style on both sides, or none on either, bounds no region. A
            // fill 0 edge is stored reversed, so that style's region runs in the direction of its
            // fill 1 edges.
            if (fill0 != fill1) {
                if (fill0)
                    fills_[*fill0].edges.push_back(edge.reversed());
                if (fill1)
                    fills_[*fill1].edges.push_back(edge);
            }
            if (line)
                lines_[*line].edges.push_back(edge);
        }

        void finish(ShapeGeometry& geometry) const
        {
            for (const auto& fill : fills_)
                if (!fill.edges.empty())
                    geometry.fills.push_back(
                        { fill.style, chainEdges(fill.edges), totalLength(fill.edges) });
            for (const auto& line : lines_)
                if (!line.edges.empty())
                    geometry.lines.push_back(
                        { line.style, followEdges(line.edges), totalLength(line.edges) });
        }

    private:
        template <typename Style> struct Styled {
            Style style;
            std::vector<Edge> edges;
        };

        static std::optional<size_t> select(uint32_t index, size_t base, size_t end)
        {
            // With fillBase_ 2 and five fills, index 3 gives slot 4. Index 4 gives 2 + 4 = 6,
            // which is past 5, so it gives none. Index 0 means no style.
            if (index == 0 || base + index > end)
                return std::nullopt;
            return base + index - 1;
        }

        std::vector<Styled<swfread::SwfFillStyle>> fills_;
        std::vector<Styled<swfread::SwfLineStyle>> lines_;
        size_t fillBase_ = 0;
        size_t lineBase_ = 0;
    };

} // namespace

bool ShapeGeometry::contains(const QPointF& point) const
{
    for (const Fill& fill : fills)
        if (fill.region.contains(point))
            return true;
    return false;
}

ShapeGeometry buildShapeGeometry(const swfread::SwfShape& shape)
{
    using Kind = swfread::SwfShapeRecord::Kind;
    StyleEdges styles(shape);
    std::optional<size_t> fill0;
    std::optional<size_t> fill1;
    std::optional<size_t> line;
    Point pen { 0, 0 };
    for (const swfread::SwfShapeRecord& record : shape.records) {
        switch (record.kind) {
        case Kind::StyleChange:
            if (record.hasNewStyles)
                styles.addStyles(record.newFillStyles, record.newLineStyles);
            if (record.hasMoveTo)
                pen = { record.moveX, record.moveY };
            // A record that does not name a style keeps the previous selection, including one that
            // points into an older style array.
            if (record.hasFillStyle0)
                fill0 = styles.fill(record.fillStyle0);
            if (record.hasFillStyle1)
                fill1 = styles.fill(record.fillStyle1);
            if (record.hasLineStyle)
                line = styles.line(record.lineStyle);
            break;
        case Kind::StraightEdge: {
            // The sum is taken in 64 bits, so the position cannot overflow however many deltas
            // accumulate.
            const Point to { pen.first + record.dx, pen.second + record.dy };
            styles.add({ pen, to, std::nullopt }, fill0, fill1, line);
            pen = to;
            break;
        }
        case Kind::CurvedEdge: {
            // The control point is relative to the pen, and the anchor is relative to the control
            // point.
            const Point control { pen.first + record.dx, pen.second + record.dy };
            const Point to { control.first + record.dx2, control.second + record.dy2 };
            styles.add({ pen, to, control }, fill0, fill1, line);
            pen = to;
            break;
        }
        case Kind::End:
            break;
        }
    }
    ShapeGeometry geometry;
    styles.finish(geometry);
    geometry.bounds = toRect(shape.bounds);
    // controlPointRect always encloses the curves, possibly with some margin beyond them.
    for (const ShapeGeometry::Fill& fill : geometry.fills)
        geometry.extent |= fill.region.controlPointRect();
    for (const ShapeGeometry::Line& stroked : geometry.lines) {
        // The stroke reaches half its width past the path on every side.
        const double half = stroked.style.width / 2.0;
        geometry.extent |= stroked.path.controlPointRect().adjusted(-half, -half, half, half);
    }
    return geometry;
}

} // namespace brindlecast::player
