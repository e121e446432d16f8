#pragma once

#include <string>

namespace brindlecast::imaging
{

// The versions of the picture libraries the program was built with, as "5.2.1": giflib and
// libjpeg-turbo keep their version in their headers only.
std::string GifLibraryVersion();
std::string JpegLibraryVersion();

} // namespace brindlecast::imaging
