#pragma once

#include "project/ProjectOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brindlecast
{

// The project record: the ordered list of source images and the options that say how they
// become movies. It owns its image list; copying between records goes through AssignFrom so
// that `untouched` stays with the record it describes.
class Project
{
public:
    std::string fileName = "untitled.imx";
    std::int32_t actionType = ActionTypeOf(kDefaultPackingMode);
    std::int32_t frameRate = kDefaultFrameRate;
    std::int32_t imageDelay = kDefaultImageDelay;
    bool untouched = true;
    // No link until the user gives one: a movie is a click-through only when asked for.
    std::string link;
    std::string linkTarget = "_blank";
    std::string outputName = "untitled.swf";
    std::vector<std::string> images;
    std::int32_t backgroundColor = 16777215; // white, laid out 0x00BBGGRR
    // Animated GIFs as a browser shows them (frames composited on the screen, each for its own
    // delay) instead of each frame alone for imageDelay frames.
    bool browserAnimation = false;
    // With browserAnimation: the movie's frame rate is raised until every GIF delay is a whole
    // number of frames, so animations last exactly as long as in a browser.
    bool exactTiming = false;
    // Lossy (WebP) pictures become JPEGs at this quality, their alpha beside them.
    std::int32_t lossyQuality = kDefaultLossyQuality;
    // Lossy pictures keep their decoded pixels exactly instead, as lossless bitmaps.
    bool losslessPictures = false;
    // Every PNG and WebP picture is stored as lossy ones are, a JPEG at lossyQuality with its
    // alpha beside it; over losslessPictures.
    bool lossyPictures = false;
    // The one-movie and each-picture movies stop at their last frame instead of looping.
    bool stopAtEnd = false;
    // A web page beside each movie that plays it with Ruffle, loaded from webPlayerUrl or, when
    // that is empty, from a "ruffle/" folder beside the page.
    bool webPage = false;
    std::string webPlayerUrl;

    // Copies every field but `untouched`, replacing this record's image list by the source's.
    void AssignFrom(const Project& source);
};

} // namespace brindlecast
