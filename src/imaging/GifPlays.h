#pragma once

#include "imaging/GifFrame.h"

#include <string>
#include <vector>

namespace brindlecast::imaging
{

// How many times a browser plays an animated GIF, 0 for ever, from the extensions before its
// first frame: a NETSCAPE2.0 loop count of 0 loops for ever, a count N repeats the animation N
// times after the first play (N + 1 plays), and a GIF without one plays once, as Chromium
// reads them.
int GifPlays(const std::vector<GifExtension>& extensionsBeforeFirstFrame);

// The same read from the file at `path`; 0 for a GIF of one frame, which does not play, and
// for a file that cannot be read (the conversion reports it when it reads the frames).
int ReadGifPlays(const std::string& path);

} // namespace brindlecast::imaging
