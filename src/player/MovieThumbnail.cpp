/*
 * Picks the frame a thumbnail shows and draws it at a scale that fits a square. renderThumbnail
 * first looks for the earliest played frame whose display list is not empty. When every frame is
 * empty, it rewrites the movie's timeline to one frame placing the first exported shape that has
 * an area, and cuts the stage to that shape's bounds. When neither works it falls back to frame 0.
 * The renderer is built last because it takes the movie over.
 */
#include "player/MovieThumbnail.h"

#include <algorithm>
#include <optional>

namespace brindlecast::player
{
namespace
{

    std::optional<size_t> firstFrameShowingSomething(const swfread::SwfMovie& movie)
    {
        // Only frames a player steps through count, so the search stops at kMaxPlayedFrames even
        // on a longer timeline.
        const size_t frames
            = std::min(movie.timeline.frameCount(), MovieRenderer::kMaxPlayedFrames);
        for (size_t index = 0; index < frames; ++index)
            if (!movie.timeline.frame(index).empty())
                return index;
        return std::nullopt;
    }

    // The movie reduced to one frame that shows its first exported shape, the stage cut to the
    // shape's bounds; false when no export is a shape with an area.
    bool showFirstExportedShape(swfread::SwfMovie& movie)
    {
        for (const swfread::SwfAsset& asset : movie.exports) {
            const auto* shape = movie.character<swfread::SwfShape>(asset.characterId);
            // A shape whose bounds are zero or inverted in either direction is passed over, since
            // a stage cut to it would have no area.
            if (!shape || shape->bounds.xmax <= shape->bounds.xmin
                || shape->bounds.ymax <= shape->bounds.ymin)
                continue;
            swfread::SwfTimeline timeline;
            swfread::SwfPlaceObject place;
            place.depth = 1;
            place.characterId = asset.characterId;
            timeline.place(place);
            timeline.showFrame();
            movie.timeline = std::move(timeline);
            movie.header.frameSize = shape->bounds;
            return true;
        }
        return false;
    }

} // namespace

double thumbnailScale(const swfread::SwfRect& frame, int size)
{
    // The longer side in pixels at scale 1, 20 twips to a pixel; an 11000 x 8000 twip stage gives
    // 550.
    const double widest
        = std::max(double(frame.xmax) - frame.xmin, double(frame.ymax) - frame.ymin) / 20.0;
    if (!(widest > 0))
        return 1.0;
    // For size 128 that 550 gives 128 / 550, about 0.233; a 1000 twip stage (50 pixels) would give
    // 2.56, capped at 1.
    return std::min(1.0, size / widest);
}

MovieThumbnail renderThumbnail(swfread::SwfMovie movie, int size)
{
    std::optional<size_t> index = firstFrameShowingSomething(movie);
    if (!index && showFirstExportedShape(movie))
        index = 0;
    MovieThumbnail thumbnail;
    thumbnail.frameIndex = index.value_or(0);
    // Taken after showFirstExportedShape, which may have replaced frameSize with the shape's
    // bounds.
    thumbnail.scale = thumbnailScale(movie.header.frameSize, size);
    MovieRenderer renderer(std::move(movie));
    thumbnail.frame = renderer.render(thumbnail.frameIndex, thumbnail.scale);
    return thumbnail;
}

} // namespace brindlecast::player
