#pragma once

// The rules of a project's options, for everything that sets or checks them: the project
// record's defaults, the conversion's validation, the command-line tool and the window's option
// controls. No other place holds these numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace brindlecast
{

// The packing modes, numbered as a project's `actionType` (and so its file) holds them, in the
// order of the window's list.
enum class PackingMode : std::int32_t { AllInOne = 0, EachImage = 1, ImageLibrary = 2 };

inline constexpr PackingMode kPackingModes[]
    = { PackingMode::AllInOne, PackingMode::EachImage, PackingMode::ImageLibrary };

constexpr std::int32_t ActionTypeOf(PackingMode mode)
{
    return static_cast<std::int32_t>(mode);
}

// The mode's name in the window's list of modes.
constexpr const char* PackingModeName(PackingMode mode)
{
    switch (mode) {
    case PackingMode::AllInOne:
        return "All Gifs in 1 SWF";
    case PackingMode::EachImage:
        return "1 SWF For each Gif";
    case PackingMode::ImageLibrary:
        return "SWF Image Library";
    }
    return "";
}

// The mode an `actionType` names; none for a number no mode has (a hand-edited file).
constexpr std::optional<PackingMode> PackingModeOf(std::int32_t actionType)
{
    for (const PackingMode mode : kPackingModes)
        if (ActionTypeOf(mode) == actionType)
            return mode;
    return std::nullopt;
}

// The whole numbers an option control accepts, both ends included.
struct OptionRange {
    std::int32_t min;
    std::int32_t max;

    constexpr bool Contains(std::int32_t value) const { return min <= value && value <= max; }
    constexpr std::int32_t Clamp(std::int32_t value) const
    {
        return value < min ? min : value > max ? max : value;
    }
};

inline constexpr OptionRange kFrameRateRange { 1, 100 }; // frames per second
inline constexpr OptionRange kImageDelayRange { 0, 1000 }; // movie frames per picture
// The JPEG quality at which lossy (WebP) pictures are stored; the conversion holds a project's
// value to this range.
inline constexpr OptionRange kLossyQualityRange { 1, 100 };

// A new project's options.
inline constexpr PackingMode kDefaultPackingMode = PackingMode::AllInOne;
inline constexpr std::int32_t kDefaultFrameRate = 12;
inline constexpr std::int32_t kDefaultImageDelay = 1;
inline constexpr std::int32_t kDefaultLossyQuality = 90;

// The most images a project (or a run of brindlecast-cli make) holds: what one movie's
// character ids can take, and a bound on what a run keeps per image (its report line), so that
// a project file of millions of entries is refused with a message instead of exhausting memory.
inline constexpr std::size_t kMaxProjectImages = 65535;

// What is said of a list longer than kMaxProjectImages, after the file it is in.
inline std::string TooManyImagesText()
{
    const std::string most = std::to_string(kMaxProjectImages);
    return "more than " + most + " images; a project takes at most " + most;
}

} // namespace brindlecast
