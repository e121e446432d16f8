#pragma once

namespace brindlecast
{

// Movie frames that a GIF frame of `delay` hundredths of a second stays at `frameRate` frames a
// second: rounded to the nearest, at least one. A delay of 0 or 1 is taken as 10, as browsers
// show such frames.
int MovieFramesForGifDelay(int delay, int frameRate);

} // namespace brindlecast
