/*
 * Makes a name printable on one line by replacing control bytes with escape sequences.
 */
#include "base/ShownText.h"

namespace brindlecast
{

std::string ShownName(std::string_view name)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so multibyte UTF-8 stays whole; only bytes below 0x20
        // and 0x7f are escaped.
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\r':
            shown += "\\r";
            break;
        default:
            shown += "\\x";
            // High nibble, then low: a byte of 27 gives "\x1b", as 27 >> 4 is 1 and 27 & 0xf is
            // 11.
            shown += kHexDigits[byte >> 4];
            shown += kHexDigits[byte & 0xf];
        }
    }
    return shown;
}

} // namespace brindlecast
