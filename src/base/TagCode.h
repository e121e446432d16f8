#pragma once

#include <cstdint>
#include <string>

namespace brindlecast
{

// The tag codes of the movie format, named as the format names them: the one table the reader
// and the writer share. A code read from a file may be none of these; it is kept as it is.
enum class TagCode : std::uint16_t {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    RemoveObject = 5,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineBitsLossless = 20,
    DefineBitsJPEG2 = 21,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    DefineButton2 = 34,
    DefineBitsJPEG3 = 35,
    DefineBitsLossless2 = 36,
    DefineEditText = 37,
    DefineFont2 = 48,
    ExportAssets = 56,
};

// The code as a number, for messages and headers.
constexpr std::uint16_t CodeNumber(TagCode code)
{
    return static_cast<std::uint16_t>(code);
}

inline std::string CodeText(TagCode code)
{
    return std::to_string(CodeNumber(code));
}

} // namespace brindlecast
