/*
 * Small text routines the project file is read with. Tags are built by OpenTag and CloseTag,
 * located by TextPosition, and sliced by CopyText through SectionAt. ExtractElementText turns any
 * missing tag into "0", and TextToInteger parses numbers back, returning its fallback on anything
 * malformed.
 */
#include "project/ProjectText.h"

#include <charconv>

namespace brindlecast
{

std::string OpenTag(std::string_view name)
{
    return "<" + std::string(name) + ">";
}

std::string CloseTag(std::string_view name)
{
    return "</" + std::string(name) + ">";
}

std::ptrdiff_t TextPosition(std::string_view needle, std::string_view text)
{
    const std::size_t found = text.find(needle);
    // The +1 makes the result 1-based, so a match at offset 0 yields 1 and 0 stays free to mean
    // absent. For example, "ab" in "xab" is found at offset 1 and gives 2.
    return found == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
}

std::string_view CopyText(std::string_view text, std::ptrdiff_t index, std::ptrdiff_t count)
{
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    if (index < 1)
        index = 1;
    if (count <= 0 || index > length)
        return {};
    // substr shortens a count that runs past the end. Index 3 with count 10 on "abcd" gives "cd".
    return text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

namespace
{

    std::string_view SectionAt(std::string_view text, std::ptrdiff_t openAt,
        std::ptrdiff_t openLength, std::ptrdiff_t closeAt)
    {
        // The content starts right after the opening tag. With "<a>xy</a>", openAt 1, openLength 3
        // and closeAt 6 give CopyText(text, 4, 2) = "xy". A closing tag found before the opening
        // one makes the count negative and the result empty.
        return CopyText(text, openAt + openLength, closeAt - openAt - openLength);
    }

    std::ptrdiff_t LengthOf(std::string_view tag)
    {
        return static_cast<std::ptrdiff_t>(tag.size());
    }

} // namespace

std::string_view SectionContent(
    std::string_view text, std::string_view openTag, std::string_view closeTag)
{
    return SectionAt(
        text, TextPosition(openTag, text), LengthOf(openTag), TextPosition(closeTag, text));
}

std::string ExtractElementText(
    std::string_view text, std::string_view openTag, std::string_view closeTag)
{
    return ExtractElementTextAt(
        text, TextPosition(openTag, text), LengthOf(openTag), TextPosition(closeTag, text));
}

std::string ExtractElementTextAt(
    std::string_view text, std::ptrdiff_t openAt, std::ptrdiff_t openLength, std::ptrdiff_t closeAt)
{
    // Either tag missing gives the literal "0", so a missing numeric element reads as zero.
    if (openAt == 0 || closeAt == 0)
        return "0";
    return std::string(SectionAt(text, openAt, openLength, closeAt));
}

std::string_view TrimControlsAndBlanks(std::string_view text)
{
    // Characters are tested as unsigned char so that bytes above 127, such as those inside UTF-8
    // sequences, are never taken for blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t TextToInteger(std::string_view text, std::int32_t fallback)
{
    // from_chars takes a minus sign but no plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed. "12 " and "12a" give the fallback, and so does a value
    // outside 32 bits (result_out_of_range). "+7" loses its plus and reads as 7, while "+-7" keeps
    // it and fails.
    if (error != std::errc() || stop != end)
        return fallback;
    return value;
}

} // namespace brindlecast
