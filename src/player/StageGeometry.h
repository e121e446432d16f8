#pragma once

#include "swfread/SwfRecords.h"

#include <QSize>
#include <QTransform>
#include <string>
#include <variant>

namespace brindlecast::player
{

// The stage of a movie drawn at `scale` pixels per 20 twips: the image size and the mapping
// from the movie's twips to its pixels, the frame rectangle's corner at the origin.
struct StageGeometry {
    QSize pixels;
    QTransform twipsToPixels;
};

// Stages that would be empty or larger than the picture limits of the image readers (16384
// pixels a side, 64 million pixels) are refused with the reason, so that a hostile header can
// never make the renderer allocate without bound.
std::variant<StageGeometry, std::string> stageGeometry(const swfread::SwfRect& frame, double scale);

} // namespace brindlecast::player
