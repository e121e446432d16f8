/*
 * Turns the movie's frame rectangle and a scale into the stage's pixel size and twips-to-pixels
 * transform, or into a sentence saying why it cannot be drawn.
 */
#include "player/StageGeometry.h"

#include "imaging/ImageLimits.h"

#include <algorithm>
#include <cmath>

namespace brindlecast::player
{

std::variant<StageGeometry, std::string> stageGeometry(const swfread::SwfRect& frame, double scale)
{
    // The negated comparison also turns away NaN.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::string("the scale must be a positive number");
    const double pixelsPerTwip = scale / 20.0;
    // For example, 11000 twips at scale 0.5 gives 275 pixels.
    const double width = std::round((double(frame.xmax) - frame.xmin) * pixelsPerTwip);
    const double height = std::round((double(frame.ymax) - frame.ymin) * pixelsPerTwip);
    // The subtraction is done in 64 bits, so extreme coordinates still print correctly.
    const std::string twips = std::to_string(frame.xmax - int64_t { frame.xmin }) + " x "
        + std::to_string(frame.ymax - int64_t { frame.ymin }) + " twips";
    if (frame.xmax <= frame.xmin || frame.ymax <= frame.ymin)
        return "the stage is empty (" + twips + ")";
    if (width < 1 || height < 1)
        return "the stage of " + twips + " is smaller than a pixel at this scale";
    // The cap keeps the double-to-int64 conversion in range.
    if (const auto problem = imaging::imageSizeProblem(
            int64_t(std::min(width, 1e15)), int64_t(std::min(height, 1e15))))
        return "cannot draw the stage: " + *problem;
    StageGeometry stage;
    stage.pixels = QSize(int(width), int(height));
    // The frame's minimum corner goes to the origin; with xmin 200 at scale 1, dx is -10.
    stage.twipsToPixels = QTransform(pixelsPerTwip, 0, 0, pixelsPerTwip,
        -frame.xmin * pixelsPerTwip, -frame.ymin * pixelsPerTwip);
    return stage;
}

} // namespace brindlecast::player
