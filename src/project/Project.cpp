#include "project/Project.h"

namespace brindlecast
{

void Project::AssignFrom(const Project& source)
{
    Name = source.Name;
    ActionType = source.ActionType;
    FrameRate = source.FrameRate;
    ImageDelay = source.ImageDelay;
    Link = source.Link;
    Target = source.Target;
    Output = source.Output;
    BackgroundColor = source.BackgroundColor;
    BrowserAnimation = source.BrowserAnimation;
    ExactTiming = source.ExactTiming;
    Images = source.Images;
}

} // namespace brindlecast
