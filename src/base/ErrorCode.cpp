/*
 * Turns an error code into its text through a table built from the same list as the enumeration,
 * so each code's position indexes its text.
 */
#include "base/ErrorCode.h"

#include <cstddef>

namespace brindlecast
{
namespace
{

    constexpr std::string_view kTexts[] = {
#define BRINDLECAST_ERROR_TEXT(name, text) text,
        BRINDLECAST_ERROR_CODES(BRINDLECAST_ERROR_TEXT)
#undef BRINDLECAST_ERROR_TEXT
    };

} // namespace

std::string_view ErrorText(ErrorCode code)
{
    return kTexts[static_cast<std::size_t>(code)];
}

} // namespace brindlecast
