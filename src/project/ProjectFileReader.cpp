#include "project/ProjectFileReader.h"

#include "fileio/CleanPath.h"
#include "fileio/WholeFileReader.h"
#include "project/ImageListReader.h"
#include "project/ProjectFormat.h"
#include "project/ProjectText.h"

#include <filesystem>

namespace brindlecast
{
namespace
{

    // Malformed delay text loads as 12, not as the record's default of 1, as project files have
    // always been read.
    constexpr std::int32_t kDelayWhenUnreadable = 12;

    std::string Element(std::string_view text, std::string_view name)
    {
        return ExtractElementText(text, OpenTag(name), CloseTag(name));
    }

    std::int32_t NumberElement(std::string_view text, std::string_view name, std::int32_t fallback)
    {
        return TextToInteger(Element(text, name), fallback);
    }

    // The program id and the version count as empty unless both of their tags occur.
    std::string HeaderElement(std::string_view source, std::string_view name)
    {
        if (TextPosition(OpenTag(name), source) == 0 || TextPosition(CloseTag(name), source) == 0)
            return {};
        return Element(source, name);
    }

    std::string VersionMessage(std::string_view loadedVersion)
    {
        return "The Version of the file you are trying to load does not match current version.\r\n"
               "Unexpected results may occur.\r\n"
               "Current File Format Version:"
            + std::string(ProjectFormat::kFileFormatVersion)
            + "\r\nLoaded File Format Version:" + std::string(loadedVersion);
    }

    // The part ahead of the image list, where the options written only when they are not
    // their default are looked for: such an element may be absent, and an image path holding its
    // text must not set the option.
    std::string_view OptionalOptions(std::string_view root)
    {
        const std::ptrdiff_t imageListAt
            = TextPosition(OpenTag(ProjectFormat::kImageListElement), root);
        return imageListAt == 0 ? root : root.substr(0, static_cast<std::size_t>(imageListAt - 1));
    }

    bool OptionElementIsOn(std::string_view root, std::string_view name, std::string_view onValue)
    {
        return Element(OptionalOptions(root), name) == onValue;
    }

    // An absent or damaged element (without its closing tag) gives the default, not the 0 of
    // the elements every file holds: a quality of 0 would be clamped to the worst.
    std::int32_t OptionalNumber(std::string_view root, std::string_view name, std::int32_t fallback)
    {
        const std::string_view options = OptionalOptions(root);
        if (TextPosition(OpenTag(name), options) == 0 || TextPosition(CloseTag(name), options) == 0)
            return fallback;
        return NumberElement(options, name, fallback);
    }

    // An absent element gives an empty text, not what the search for a missing tag finds.
    std::string OptionalText(std::string_view root, std::string_view name)
    {
        const std::string_view options = OptionalOptions(root);
        if (TextPosition(OpenTag(name), options) == 0)
            return {};
        return Element(options, name);
    }

    // Relative entries joined to the folder of the project file, and every entry without "."
    // or ".." parts, so that a renamed folder on the way does not hide a picture; empty entries
    // stay empty.
    void ResolveImagePaths(Project& record, const std::string& projectPath)
    {
        std::error_code ignored; // the working folder gone: the paths stay as written
        const std::filesystem::path folder
            = std::filesystem::absolute(projectPath, ignored).parent_path();
        if (folder.empty())
            return;
        for (std::string& image : record.images) {
            if (!image.empty() && std::filesystem::path(image).is_relative())
                image = (folder / image).string();
            image = fileio::CleanAbsolutePath(image);
        }
    }

    Project RecordFromRoot(std::string_view root)
    {
        using namespace ProjectFormat;
        const Project defaults;
        Project record;
        record.fileName = Element(root, kNameElement);
        record.outputName = Element(root, kOutputElement);
        record.actionType = NumberElement(root, kTypeElement, defaults.actionType);
        record.frameRate = NumberElement(root, kFrameRateElement, defaults.frameRate);
        record.imageDelay = NumberElement(root, kDelayElement, kDelayWhenUnreadable);
        record.link = Element(root, kLinkElement);
        record.linkTarget = Element(root, kTargetElement);
        record.backgroundColor
            = NumberElement(root, kBackgroundColorElement, defaults.backgroundColor);
        record.browserAnimation = OptionElementIsOn(root, kAnimationElement, kBrowserAnimation);
        record.exactTiming = OptionElementIsOn(root, kTimingElement, kExactTiming);
        record.lossyQuality = OptionalNumber(root, kLossyQualityElement, defaults.lossyQuality);
        record.losslessPictures = OptionElementIsOn(root, kLossyElement, kLosslessPictures);
        record.lossyPictures = OptionElementIsOn(root, kPicturesElement, kLossyPictures);
        record.stopAtEnd = OptionElementIsOn(root, kEndElement, kStopAtEnd);
        record.webPage = OptionElementIsOn(root, kWebPageElement, kWebPageWritten);
        record.webPlayerUrl = OptionalText(root, kWebPlayerElement);
        record.images = ReadImageEntries(
            SectionContent(root, OpenTag(kImageListElement), CloseTag(kImageListElement)),
            kMaxProjectImages);
        return record;
    }

} // namespace

Result<LoadedProject> ParseProjectText(
    std::string_view source, const std::string& path, Project& current, Project& saved)
{
    using namespace ProjectFormat;
    const std::string_view root
        = SectionContent(source, OpenTag(kRootElement), CloseTag(kRootElement));
    if (root.empty() || HeaderElement(source, kProgramIdElement) != kProgramId)
        return Error { ErrorCode::ProjectRefused, "Invalid File Format :\r\n" + path };

    LoadedProject loadedProject;
    const std::string version = HeaderElement(source, kFileVersionElement);
    if (version != kFileFormatVersion)
        loadedProject.versionMessage = VersionMessage(version);

    const Project loaded = RecordFromRoot(root);
    if (loaded.images.size() > kMaxProjectImages)
        return Error { ErrorCode::ProjectRefused, path + ": holds " + TooManyImagesText() };
    current.AssignFrom(loaded);
    current.untouched = false;
    saved.AssignFrom(loaded);
    return loadedProject;
}

Result<LoadedProject> LoadProjectFile(const std::string& path, Project& current, Project& saved)
{
    const auto file = fileio::ReadWholeFile(path, kProjectFileSizeLimit);
    if (!file)
        return Error { file.error().code,
            "Could not read \"" + path + "\": " + file.error().detail };
    const std::vector<std::uint8_t>& bytes = file.value();
    Result<LoadedProject> loaded = ParseProjectText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, current,
        saved);
    if (loaded) {
        ResolveImagePaths(current, path);
        ResolveImagePaths(saved, path);
    }
    return loaded;
}

const std::string& LoadMessage(const Result<LoadedProject>& load)
{
    return load ? load.value().versionMessage : load.error().detail;
}

} // namespace brindlecast
