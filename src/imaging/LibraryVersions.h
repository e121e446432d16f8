#pragma once

#include <string>

namespace brindlecast::imaging
{

// The versions of the picture libraries, as "5.2.1": giflib and libjpeg-turbo keep their
// version in their headers only, so theirs are those built with; libspng and libwebp tell the
// one in use.
std::string GifLibraryVersion();
std::string JpegLibraryVersion();
std::string PngLibraryVersion();
std::string WebpLibraryVersion();

} // namespace brindlecast::imaging
