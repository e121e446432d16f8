#include "conversion/ConversionValidation.h"

#include "project/ProjectOptions.h"
#include "project/TBrindlecast.h"

namespace brindlecast
{

ValidationProblem ValidateConversion(const TBrindlecast& project)
{
    if (project.Images.empty())
        return { "Please add Images.", FocusControl::None };
    if (PackingModeOf(project.ActionType) != PackingMode::AllInOne)
        return {};
    if (project.Output.empty())
        return { "Please specify an Output name", FocusControl::OutputPath };
    // A value its control cannot hold (0 typed over, or from a hand-edited file) is refused
    // like an empty one, rather than written cut down to the movie's byte.
    if (!kFrameRateRange.Contains(project.FrameRate))
        return { "Please specify a Frame Rate", FocusControl::FrameRate };
    if (project.ImageDelay == 0 || !kImageDelayRange.Contains(project.ImageDelay))
        return { "Please specify an Image Delay", FocusControl::ImageDelay };
    return {};
}

} // namespace brindlecast
