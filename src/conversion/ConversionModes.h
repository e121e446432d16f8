#pragma once

#include "conversion/ConversionHost.h"
#include "conversion/RunReport.h"
#include "project/Project.h"

namespace brindlecast
{

// Each run takes its own copy of the project, so the caller may go on changing its own, and may
// be started on any thread; it calls the host only on that thread (ConversionHost.h). Nothing
// the run meets escapes it: a failure becomes a report line.

// "All Gifs in 1 SWF": every picture, GIF frames included, in one movie at the project's
// frame rate, each for `imageDelay` frames, on the background colour, under the optional link.
RunReport ConvertAllInOne(Project project, ConversionHost& host);

// "1 SWF For each Gif": one single-frame movie per picture, beside its source.
RunReport ConvertEachImage(Project project, ConversionHost& host);

// "SWF Image Library": one movie that defines every picture and exports it by name.
RunReport ConvertImageLibrary(Project project, ConversionHost& host);

// Runs the project's packing mode; an `actionType` that names no mode runs nothing and gives an
// empty report. Validation (ValidateConversion) comes first and is the caller's.
RunReport ConvertProject(Project project, ConversionHost& host);

} // namespace brindlecast
