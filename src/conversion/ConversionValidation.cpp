#include "conversion/ConversionValidation.h"

#include "conversion/ImagePaths.h"
#include "project/Project.h"
#include "project/ProjectOptions.h"
#include "swfwrite/ActionGetURL.h"

namespace brindlecast
{

Result<void> ValidateConversion(const Project& project)
{
    if (project.images.empty())
        return Error { ErrorCode::NoImages };
    const auto mode = PackingModeOf(project.actionType);
    if (mode != PackingMode::AllInOne && mode != PackingMode::ImageLibrary)
        return {};
    // "sub/", "." or ".swf" would write a hidden ".swf" movie: as good as no name.
    if (!NamesAFile(project.outputName))
        return Error { ErrorCode::NoOutputName };
    if (mode != PackingMode::AllInOne)
        return {};
    // A value its control cannot hold (0 typed over, or from a hand-edited file) is refused
    // like an empty one, rather than written cut down to the movie's byte.
    if (!kFrameRateRange.Contains(project.frameRate))
        return Error { ErrorCode::NoFrameRate };
    if (project.imageDelay == 0 || !kImageDelayRange.Contains(project.imageDelay))
        return Error { ErrorCode::NoImageDelay };
    // The button's action holds link and target in 65535 bytes; more would write a movie that
    // no player reads. Without a link there is no button, and the target is not used.
    if (!project.link.empty()
        && !ActionGetURL::Holds(project.link.size(), project.linkTarget.size()))
        return Error { ErrorCode::LinkTooLong };
    return {};
}

FocusControl FocusAfter(ErrorCode code)
{
    switch (code) {
    case ErrorCode::NoOutputName:
        return FocusControl::OutputPath;
    case ErrorCode::NoFrameRate:
        return FocusControl::FrameRate;
    case ErrorCode::NoImageDelay:
        return FocusControl::ImageDelay;
    case ErrorCode::LinkTooLong:
        return FocusControl::Link;
    default:
        return FocusControl::None;
    }
}

} // namespace brindlecast
