#pragma once

#include <QString>
#include <string>

namespace brindlecast::app
{

// A text the core gives the window (a caption of the image information, a packing mode, a
// run's status, a validation message) in the user's language. The core keeps its English texts,
// which the command line prints and scripts read; a text without a translation is shown as it is,
// its bytes kept (PathText).
QString CoreText(const std::string& text);

} // namespace brindlecast::app
