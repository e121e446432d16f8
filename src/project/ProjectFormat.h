#pragma once

// Constants of the ".imx" project file: a tagged text with one element per line, written and
// searched by plain text routines rather than an XML parser.

#include <string_view>

namespace brindlecast
{

namespace ProjectFormat
{

    inline constexpr std::string_view kFileFormatVersion = "1.0";
    inline constexpr std::string_view kProgramId = "VAQ1000";
    inline constexpr std::string_view kLineBreak = "\r\n";

    inline constexpr std::string_view kRootElement = "brindlecastproject";
    inline constexpr std::string_view kProgramIdElement = "prgid";
    inline constexpr std::string_view kFileVersionElement = "filever";
    inline constexpr std::string_view kNameElement = "name";
    inline constexpr std::string_view kOutputElement = "output";
    inline constexpr std::string_view kTypeElement = "type";
    inline constexpr std::string_view kFrameRateElement = "framerate";
    inline constexpr std::string_view kDelayElement = "delay";
    inline constexpr std::string_view kLinkElement = "link";
    inline constexpr std::string_view kTargetElement = "target";
    inline constexpr std::string_view kBackgroundColorElement = "backgroundcolor";
    // Written only when the project shows animated GIFs as a browser does, so that every other
    // project keeps the file it always had; files without it read as before.
    inline constexpr std::string_view kAnimationElement = "animation";
    inline constexpr std::string_view kBrowserAnimation = "browser";
    // Written, like the animation element, only when the option is on.
    inline constexpr std::string_view kTimingElement = "timing";
    inline constexpr std::string_view kExactTiming = "exact";
    // The lossy pictures' options, each written only when it differs from its default.
    inline constexpr std::string_view kLossyQualityElement = "webpquality";
    inline constexpr std::string_view kLossyElement = "webp";
    inline constexpr std::string_view kLosslessPictures = "lossless";
    inline constexpr std::string_view kPicturesElement = "pictures";
    inline constexpr std::string_view kLossyPictures = "lossy";
    // Written only for a movie that stops at its last frame.
    inline constexpr std::string_view kEndElement = "end";
    inline constexpr std::string_view kStopAtEnd = "stop";
    // The web page beside each movie and the player it loads, each written only when set.
    inline constexpr std::string_view kWebPageElement = "webpage";
    inline constexpr std::string_view kWebPageWritten = "write";
    inline constexpr std::string_view kWebPlayerElement = "webplayer";
    inline constexpr std::string_view kImageListElement = "imagelist";
    inline constexpr std::string_view kImageElement = "image";

} // namespace ProjectFormat

} // namespace brindlecast
