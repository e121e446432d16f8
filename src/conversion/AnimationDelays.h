#pragma once

#include <set>
#include <string>

namespace brindlecast
{

// The delays (hundredths of a second, as stored; 0 without a graphic control block) of the
// frames of the animated GIF at `path`, read without decoding a picture. Empty for a GIF of one
// frame, which is shown like a photo; a file that cannot be read gives the delays of the frames
// before the fault (the conversion reports the file itself).
std::set<int> ReadAnimationDelays(const std::string& path);

} // namespace brindlecast
