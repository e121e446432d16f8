#pragma once

#include "project/ProjectOptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brindlecast
{

// The project record: the ordered list of source images and the options that say how they
// become movies. It owns its image list; copying between records goes through AssignFrom so
// that Untouched stays with the record it describes.
class Project
{
public:
    static constexpr const char* kDefaultLink = "http://www.example.com/brindlecast/";

    std::string Name = "untitled.imx";
    std::int32_t ActionType = ActionTypeOf(kDefaultPackingMode);
    std::int32_t FrameRate = kDefaultFrameRate;
    std::int32_t ImageDelay = kDefaultImageDelay;
    bool Untouched = true;
    std::string Link = kDefaultLink;
    std::string Target = "_blank";
    std::string Output = "untitled.swf";
    std::vector<std::string> Images;
    std::int32_t BackgroundColor = 16777215; // white, laid out 0x00BBGGRR
    // Animated GIFs as a browser shows them (frames composited on the screen, each for its own
    // delay) instead of each frame alone for ImageDelay frames.
    bool BrowserAnimation = false;
    // With BrowserAnimation: the movie's frame rate is raised until every GIF delay is a whole
    // number of frames, so animations last exactly as long as in a browser.
    bool ExactTiming = false;

    // Copies every field but Untouched, replacing this record's image list by the source's.
    void AssignFrom(const Project& source);
};

} // namespace brindlecast
