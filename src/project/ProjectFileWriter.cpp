/*
 * Turns a project record into the file's tagged text and saves it. ProjectFileText builds the
 * whole text in memory, one element per line, through the Append helpers. SaveProjectFile writes
 * that text and only afterwards copies current into saved, so that record tracks what is on disk.
 */
#include "project/ProjectFileWriter.h"

#include "fileio/ReplacingFile.h"
#include "project/ProjectFormat.h"
#include "project/ProjectText.h"

namespace brindlecast
{
namespace
{

    // Used for the bare opening and closing tags of the root and the image list, which carry no
    // value.
    void AppendLine(std::string& text, std::string_view line)
    {
        text += line;
        text += ProjectFormat::kLineBreak;
    }

    // Gives one full line per element. For example, element "delay" with value "5" becomes
    // "<delay>5</delay>\r\n".
    void AppendElement(std::string& text, std::string_view element, std::string_view value)
    {
        text += OpenTag(element);
        text += value;
        text += CloseTag(element);
        text += ProjectFormat::kLineBreak;
    }

    // The number goes through std::to_string in plain decimal, so the default background 16777215
    // is written as those digits and a negative value keeps its minus sign.
    void AppendElement(std::string& text, std::string_view element, std::int32_t value)
    {
        AppendElement(text, element, std::to_string(value));
    }

} // namespace

std::string ProjectFileText(const Project& record)
{
    using namespace ProjectFormat;
    std::string text;
    AppendLine(text, OpenTag(kRootElement));
    // The program id and version come right after the root tag. The reader refuses a file whose
    // program id is missing or different.
    AppendElement(text, kProgramIdElement, kProgramId);
    AppendElement(text, kFileVersionElement, kFileFormatVersion);
    AppendElement(text, kNameElement, record.fileName);
    AppendElement(text, kOutputElement, record.outputName);
    AppendElement(text, kTypeElement, record.actionType);
    AppendElement(text, kFrameRateElement, record.frameRate);
    AppendElement(text, kDelayElement, record.imageDelay);
    AppendElement(text, kLinkElement, record.link);
    AppendElement(text, kTargetElement, record.linkTarget);
    AppendElement(text, kBackgroundColorElement, record.backgroundColor);
    // Each optional element is written only when it is set, and all of them come before the image
    // list. The reader looks for them only ahead of the list's opening tag, so an image path
    // holding their text cannot switch them on.
    if (record.browserAnimation)
        AppendElement(text, kAnimationElement, kBrowserAnimation);
    if (record.exactTiming)
        AppendElement(text, kTimingElement, kExactTiming);
    // Quality is left out at its default of 90. When the element is absent, the reader falls back
    // to that same default.
    if (record.lossyQuality != kDefaultLossyQuality)
        AppendElement(text, kLossyQualityElement, record.lossyQuality);
    if (record.losslessPictures)
        AppendElement(text, kLossyElement, kLosslessPictures);
    if (record.lossyPictures)
        AppendElement(text, kPicturesElement, kLossyPictures);
    if (record.stopAtEnd)
        AppendElement(text, kEndElement, kStopAtEnd);
    if (record.webPage)
        AppendElement(text, kWebPageElement, kWebPageWritten);
    if (!record.webPlayerUrl.empty())
        AppendElement(text, kWebPlayerElement, record.webPlayerUrl);
    AppendLine(text, OpenTag(kImageListElement));
    // Entries are written in list order, one per line. An empty entry still gives
    // "<image></image>", so the count survives a save.
    for (const std::string& image : record.images)
        AppendElement(text, kImageElement, image);
    AppendLine(text, CloseTag(kImageListElement));
    AppendLine(text, CloseTag(kRootElement));
    return text;
}

Result<void> SaveProjectFile(const std::string& path, const Project& current, Project& saved)
{
    // The text is complete before anything is written. If the write fails, saved keeps its old
    // values and the project still compares as modified.
    Result<void> written = fileio::writeFileReplacing(path, ProjectFileText(current));
    if (written)
        saved.AssignFrom(current);
    return written;
}

} // namespace brindlecast
