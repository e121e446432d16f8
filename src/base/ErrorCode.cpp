#include "base/ErrorCode.h"

#include <array>

namespace brindlecast
{
namespace
{

    struct CodeEntry {
        std::string_view name;
        std::string_view text;
    };

    constexpr std::array kCodes {
#define BRINDLECAST_ERROR_ENTRY(name, text) CodeEntry { #name, text },
        BRINDLECAST_ERROR_CODES(BRINDLECAST_ERROR_ENTRY)
#undef BRINDLECAST_ERROR_ENTRY
    };

} // namespace

std::string_view ErrorText(ErrorCode code)
{
    return kCodes[static_cast<std::size_t>(code)].text;
}

std::string_view ErrorName(ErrorCode code)
{
    return kCodes[static_cast<std::size_t>(code)].name;
}

} // namespace brindlecast
