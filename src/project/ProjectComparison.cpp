#include "project/ProjectComparison.h"

namespace brindlecast
{

bool ProjectsDiffer(const Project& current, const Project& saved)
{
    return current.ActionType != saved.ActionType || current.FrameRate != saved.FrameRate
        || current.ImageDelay != saved.ImageDelay || current.Images.size() != saved.Images.size()
        || current.Link != saved.Link || current.Output != saved.Output
        || current.Target != saved.Target || current.BackgroundColor != saved.BackgroundColor
        || current.BrowserAnimation != saved.BrowserAnimation
        || current.ExactTiming != saved.ExactTiming || current.Images != saved.Images;
}

bool IsProjectModified(Project& current, const Project& saved)
{
    if (!ProjectsDiffer(current, saved))
        return false;
    current.Untouched = false;
    return true;
}

} // namespace brindlecast
