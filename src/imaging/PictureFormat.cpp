/*
 * Decides a picture's format from its file name and checks that the bytes agree.
 * PictureFormatNamed maps the lower-cased extension to PNG or WebP, and ContentName names what the
 * leading signature bytes actually are. CheckPictureContent compares the two as phrases.
 * ReadPictureFile runs these in order: first the name, so an unknown extension is refused before
 * anything is read, then a whole-file read capped at kMaxFileBytes, then the content check.
 */
#include "imaging/PictureFormat.h"

#include "fileio/WholeFileReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace brindlecast::imaging
{
namespace
{

    // Far beyond any picture within the pixel limits; a larger file is not read into memory.
    constexpr std::size_t kMaxFileBytes = 512ULL * 1024 * 1024;

    // The length test comes first so memcmp never reads past the span; a file shorter than the
    // signature simply does not match.
    bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text)
    {
        const std::size_t length = std::strlen(text);
        return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
    }

    // What the first bytes say the content is, for the message.
    std::string ContentName(std::span<const std::uint8_t> bytes)
    {
        // GIF and JPEG are recognised only to say what a misnamed file holds, since the name can
        // only claim PNG or WebP.
        if (StartsWith(bytes, 0, "\x89PNG\r\n\x1a\n"))
            return "a PNG picture";
        // A WebP file is a RIFF container whose form type sits at offset 8, after the four-byte
        // tag and four-byte size.
        if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WEBP"))
            return "a WebP picture";
        if (StartsWith(bytes, 0, "GIF8"))
            return "a GIF picture";
        if (StartsWith(bytes, 0, "\xff\xd8\xff"))
            return "a JPEG picture";
        // Every signature test above already fails on zero bytes, so an empty file reaches this
        // test and gets its own word.
        if (bytes.empty())
            return "empty";
        return "no picture format known here";
    }

    const char* FormatName(PictureFormat format)
    {
        // Returns exactly the text ContentName gives for the same format, which is what lets
        // CheckPictureContent compare plain strings.
        return format == PictureFormat::Png ? "a PNG picture" : "a WebP picture";
    }

    bool EndsWithAny(const std::string& lowerPath, std::span<const char* const> extensions)
    {
        return std::any_of(extensions.begin(), extensions.end(),
            [&](const char* extension) { return lowerPath.ends_with(extension); });
    }

} // namespace

std::optional<PictureFormat> PictureFormatNamed(const std::string& path)
{
    // A name ending in the extension has it as the text from its last dot: no dot or slash
    // follows.
    std::string lower = path;
    // Each char goes through unsigned char before tolower, because tolower is undefined for
    // negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (EndsWithAny(lower, kPngExtensions))
        return PictureFormat::Png;
    if (EndsWithAny(lower, kWebpExtensions))
        return PictureFormat::Webp;
    return std::nullopt;
}

Result<void> CheckPictureContent(
    std::span<const std::uint8_t> bytes, PictureFormat named, const std::string& name)
{
    const std::string content = ContentName(bytes);
    // Equal names are the whole check; a JPEG named .png yields "a JPEG picture" and is refused
    // with both names in the message.
    if (content == FormatName(named))
        return {};
    return Error { ErrorCode::ImageDamaged,
        name + ": the content is " + content + ", not " + FormatName(named) + " as its name says" };
}

Result<PictureFile> ReadPictureFile(const std::string& path)
{
    const auto named = PictureFormatNamed(path);
    if (!named)
        return Error { ErrorCode::ImageUnsupported,
            path + ": not a PNG (.png, .apng) or WebP (.webp) file name" };
    auto bytes = fileio::ReadWholeFile(path, kMaxFileBytes);
    if (!bytes)
        return fileio::NamingFile(path, bytes.error());
    if (auto checked = CheckPictureContent(bytes.value(), *named, path); !checked)
        return checked.error();
    return PictureFile { *named, std::move(bytes).value() };
}

} // namespace brindlecast::imaging
