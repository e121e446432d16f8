/*
 * Splits one straight shape edge into the fewest records that keep each axis within 65535 twips.
 */
#include "conversion/ShapeEdges.h"

#include "swfwrite/ShapeTag.h"
#include "swfwrite/StraightEdgeRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace brindlecast
{

namespace
{
    constexpr std::int64_t kMaxEdgeDelta = 65535;
}

void AddStraightEdge(ShapeTag& shape, S32 deltaX, S32 deltaY)
{
    const std::int64_t longest = std::max(std::llabs(deltaX), std::llabs(deltaY));
    const std::int64_t pieces
        = std::max<std::int64_t>(1, (longest + kMaxEdgeDelta - 1) / kMaxEdgeDelta);
    std::int64_t doneX = 0, doneY = 0;
    for (std::int64_t i = 1; i <= pieces; ++i) {
        // Each piece ends at the truncated fraction i/pieces of the whole delta and steps from the
        // previous end, so rounding never adds up: 140000 twips in 3 pieces gives 46666, 46667,
        // 46667.
        const std::int64_t reachX = deltaX * i / pieces, reachY = deltaY * i / pieces;
        shape.AddShapeRecord(new StraightEdgeRecord(
            static_cast<S32>(reachX - doneX), static_cast<S32>(reachY - doneY)));
        doneX = reachX;
        doneY = reachY;
    }
}

} // namespace brindlecast
