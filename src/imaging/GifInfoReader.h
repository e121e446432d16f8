#pragma once

#include "base/Result.h"
#include "imaging/GifImage.h"
#include "imaging/ImageInfo.h"

#include <filesystem>

namespace brindlecast::imaging
{

// Reads every frame of the GIF at `path` (decoding it, so a damaged file fails here as it
// would when shown) and gathers its information values.
Result<GifInfo> readGifInfo(const std::filesystem::path& path);

// The same values of a GIF already in memory, read from a file of `fileSize` bytes.
GifInfo gifInfoOf(const GifImage& image, std::uintmax_t fileSize);
// The same, with the size of the file at `path`, which the image was read from.
Result<GifInfo> gifInfoOf(const GifImage& image, const std::filesystem::path& path);

} // namespace brindlecast::imaging
