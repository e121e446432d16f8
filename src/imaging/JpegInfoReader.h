#pragma once

#include "base/Result.h"
#include "imaging/ImageInfo.h"
#include "imaging/JpegImage.h"

#include <filesystem>

namespace brindlecast::imaging
{

// Loads the JPEG at `path` as a conversion would (header only) and gathers its information
// values; a file a conversion refuses fails here too.
Result<JpegInfo> readJpegInfo(const std::filesystem::path& path);

// The same values of a JPEG already in memory.
JpegInfo jpegInfoOf(const JpegImage& image);

} // namespace brindlecast::imaging
