/*
 * Converts between file-path bytes and QStrings without loss. PathText decodes each valid UTF-8
 * sequence and maps every other byte b to the lone surrogate U+DC00+b. PathBytes reverses this: it
 * encodes characters as UTF-8 and turns U+DC80 to U+DCFF back into the bytes they hold.
 */
#include "app/paths/PathText.h"

namespace brindlecast::app
{

namespace
{

    // Byte 0xFF maps to 0xDC00 + 0xFF = U+DCFF. Only bytes of 0x80 and above can fail to decode,
    // so escaped characters lie in U+DC80 to U+DCFF.
    constexpr char16_t kEscapedByteBase = 0xDC00;

    // Length of the valid UTF-8 sequence at `at` and its code point; 0 when the byte there does
    // not start one (overlong forms, surrogates and values past U+10FFFF are not valid).
    std::size_t ValidSequence(std::string_view bytes, std::size_t at, char32_t& codePoint)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            codePoint = lead;
            return 1;
        }
        // Lead byte 0xC3 matches 110xxxxx, giving length 2 and payload 0x03. With the continuation
        // byte 0xA9, the loop gives (0x03 << 6) | 0x29 = 0xE9.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
            codePoint = lead & 0x07;
        } else {
            return 0;
        }
        if (at + length > bytes.size())
            return 0;
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return 0;
            codePoint = (codePoint << 6) | (byte(i) & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // For the overlong pair C0 80, the decoded value is 0, which is below the minimum 0x80. So
        // C0 alone is escaped, and 80 is tried next as a new sequence.
        if (codePoint < minimum || surrogate || codePoint > 0x10FFFF)
            return 0;
        return length;
    }

    void AppendUtf8(std::string& out, char32_t codePoint)
    {
        const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
        if (codePoint < 0x80) {
            put(codePoint);
        } else if (codePoint < 0x800) {
            put(0xC0 | (codePoint >> 6));
            put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            put(0xE0 | (codePoint >> 12));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        } else {
            put(0xF0 | (codePoint >> 18));
            put(0x80 | ((codePoint >> 12) & 0x3F));
            put(0x80 | ((codePoint >> 6) & 0x3F));
            put(0x80 | (codePoint & 0x3F));
        }
    }

} // namespace

QString PathText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = ValidSequence(bytes, at, codePoint);
        if (length == 0) {
            text.append(QChar(
                static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        text.append(QString::fromUcs4(&codePoint, 1));
        at += length;
    }
    return text;
}

std::string PathBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A valid surrogate pair is one supplementary character, and it uses up both units.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapedByteBase + 0x80 && unit <= kEscapedByteBase + 0xFF) {
            bytes.push_back(static_cast<char>(unit - kEscapedByteBase));
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

} // namespace brindlecast::app
