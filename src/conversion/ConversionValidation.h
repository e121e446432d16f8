#pragma once

#include "base/Result.h"

namespace brindlecast
{

class Project;

// The option control that takes the focus after a validation message.
enum class FocusControl { None, OutputPath, FrameRate, ImageDelay, Link };

// The checks "Start Conversion" makes before running the project's packing mode: an image list
// for every mode; an output that names a file for the modes that write one movie; a frame rate,
// an image delay and a link the movie's get-URL action can hold for "All Gifs in 1 SWF". The
// error's text is the message to show.
Result<void> ValidateConversion(const Project& project);

// The option control that takes the focus after the validation message of code.
FocusControl FocusAfter(ErrorCode code);

} // namespace brindlecast
