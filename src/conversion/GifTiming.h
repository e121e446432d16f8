#pragma once

#include "imaging/FrameDelay.h"

#include <set>
#include <string>
#include <vector>

namespace brindlecast
{

// Movie frames that a GIF frame of `delay` hundredths of a second stays at `frameRate` frames a
// second: rounded to the nearest, at least one. A delay of 0 or 1 is taken as 10, as browsers
// show such frames.
int MovieFramesForGifDelay(int delay, int frameRate);
// The same for a frame of an animated PNG or WebP, whose delay is in milliseconds: up to 10 ms
// is taken as 100 ms, as browsers show such frames of every animated picture.
int MovieFramesForDelayMs(int delayMs, int frameRate);

// The smallest whole frame rate from `lowestRate` up to 100 at which each of `delays`
// (hundredths of a second, 0 and 1 taken as 10) lasts a whole number of frames; 100 when no
// rate below does, as every delay is whole there. A lowest rate above 100 is kept.
int ExactFrameRate(const std::set<int>& delays, int lowestRate);
// The same for delays as the pictures state them (up to 10 ms taken as 100).
int ExactFrameRateFor(const std::set<imaging::FrameDelay>& delays, int lowestRate);

// Whether exact timing applies to a run of `images`: with browser animation always; without it
// only to a list of PNG and WebP pictures (always composed as a browser shows them) and photos,
// with no GIF, whose frames would keep the project's delay. Told by the files' kinds alone,
// without reading them, so a still GIF counts as a GIF.
bool ExactTimingApplies(bool browserAnimation, const std::vector<std::string>& images);

// GIF delays (hundredths of a second) as frame delays.
std::set<imaging::FrameDelay> GifFrameDelays(const std::set<int>& delays);

// Frames that keep a picture on screen as long at `movieRate` as `frames` frames do at
// `projectRate`: scaled and rounded to the nearest, at least one; unchanged at the same rate.
int FramesAtRate(int frames, int projectRate, int movieRate);

} // namespace brindlecast
