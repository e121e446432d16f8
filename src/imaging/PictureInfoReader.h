#pragma once

#include "base/Result.h"
#include "imaging/ImageInfo.h"

#include <string>

namespace brindlecast::imaging
{

// The information values of a PNG or WebP file, from its chunks and headers alone; the file's
// content must be the format its name says.
Result<PngInfo> readPngInfo(const std::string& path);
Result<WebpInfo> readWebpInfo(const std::string& path);

} // namespace brindlecast::imaging
