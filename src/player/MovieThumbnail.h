#pragma once

#include "player/MovieRenderer.h"
#include "swfread/SwfMovie.h"

namespace brindlecast::player
{

// What a file manager shows for a movie: the first frame that shows something, or for a movie
// whose frames are all empty (an image library) its first exported character on a stage of
// that character's bounds. Drawn at the scale that makes the stage fit `size` x `size` pixels,
// never enlarged, so a large movie costs the thumbnail's pixels, not its own.
struct MovieThumbnail {
    RenderedFrame frame;
    double scale = 1.0;
    size_t frameIndex = 0; // of the movie as drawn (the library's stand-in has one frame)
};

MovieThumbnail renderThumbnail(swfread::SwfMovie movie, int size);

// The scale at which a stage of `frame` twips fits `size` x `size` pixels, at most 1.
double thumbnailScale(const swfread::SwfRect& frame, int size);

} // namespace brindlecast::player
