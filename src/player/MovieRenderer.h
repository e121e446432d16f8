#pragma once

#include "player/BitmapCache.h"
#include "player/ShapeGeometry.h"
#include "swfread/SwfMovie.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindlecast::player
{

struct RenderedFrame {
    QImage image; // premultiplied ARGB, opaque; null when the stage cannot be drawn
    std::string error; // why there is no image
    std::vector<std::string> skipped; // what this frame left out, each reason once
};

// Draws the frames of one movie read by src/swfread: the background colour, then every
// character of the frame's display list in depth order with its placement matrix and colour
// transform. Shapes (solid and bitmap fills, lines, straight and curved edges) and buttons in
// their up state are drawn; anything else is left out and named in the result. Owns the movie
// and what it has decoded of it (shape outlines, bitmaps within BitmapCache's budget), so
// drawing a frame again costs only the painting. Not thread-safe: one thread draws at a time.
class MovieRenderer
{
public:
    // Takes the movie over; the stored bodies of the tags it plays are dropped (the decoded
    // characters, timeline and header stay).
    explicit MovieRenderer(swfread::SwfMovie movie);

    const swfread::SwfMovie& movie() const { return *movie_; }
    // Players stop at this frame, as the writer's warning for longer movies says.
    static constexpr size_t kMaxPlayedFrames = 65535;

    // The frames a player steps through: at least one, also for a movie without ShowFrame, and
    // at most kMaxPlayedFrames.
    size_t frameCount() const;
    // The frame (from 0) at which the movie's actions stop it; none when it loops.
    std::optional<size_t> stopFrame() const;
    // The frame a player shows `elapsed` frame times after the start: the movie loops, or
    // stays on its stop frame once there.
    size_t playedFrame(size_t elapsed) const;
    // Frames per second from the header's 8.8 value; 0 when the header says 0.
    double frameRate() const;
    // Tags the renderer does not play, one line each ("tag 3 (code 14) at offset 40 ...").
    const std::vector<std::string>& skippedTags() const { return skippedTags_; }

    // Frame `index` (from 0) at `scale` pixels per 20 twips. A frame that needs more work than
    // DrawingBudget allows, or more memory than there is, gives an error and no image.
    RenderedFrame render(size_t index, double scale = 1.0);
    // Whether two frames show the very same display list, so one drawing serves both.
    bool sameDisplayList(size_t first, size_t second) const;

    // The button whose hit area lies under a stage point (pixels at scale 1), topmost first.
    const swfread::SwfButton* buttonAt(size_t index, const QPointF& stagePixel);
    // The bounds of everything on the display list, in pixels at scale 1; empty when nothing is.
    QRectF contentBounds(size_t index);

private:
    friend class DisplayListPainter;
    const ShapeGeometry* shapeGeometry(uint16_t id);

    std::unique_ptr<const swfread::SwfMovie> movie_;
    std::map<uint16_t, ShapeGeometry> shapes_;
    std::unique_ptr<BitmapCache> bitmaps_;
    std::vector<std::string> skippedTags_;
};

} // namespace brindlecast::player
