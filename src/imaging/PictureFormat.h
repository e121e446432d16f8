#pragma once

#include "base/Result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

enum class PictureFormat { Png, Webp };

// The extensions of the pictures read here, in lower case (an animated PNG is a PNG file).
inline constexpr std::array<const char*, 2> kPngExtensions { ".png", ".apng" };
inline constexpr std::array<const char*, 1> kWebpExtensions { ".webp" };

// The format a file's name says it holds, by its extension in any case; nothing for other names.
std::optional<PictureFormat> PictureFormatNamed(const std::string& path);

// A picture file read whole, its content checked against its name.
struct PictureFile {
    PictureFormat format;
    std::vector<std::uint8_t> bytes;
};

// Reads the file within the size limit and refuses one whose content is not the format its name
// says ("a.png: the content is a WebP picture, not a PNG picture").
Result<PictureFile> ReadPictureFile(const std::string& path);

// The same check for bytes already in memory, `name` standing for the file.
Result<void> CheckPictureContent(
    std::span<const std::uint8_t> bytes, PictureFormat named, const std::string& name);

} // namespace brindlecast::imaging
