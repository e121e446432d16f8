#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace brindlecast::app
{

// The one place where the window turns file paths (and texts that hold them, such as report
// lines) into QStrings and back. A Linux file name is any bytes: valid UTF-8 reads as its
// characters, and each byte that is not part of valid UTF-8 is kept as one of the lone
// surrogates U+DC80 to U+DCFF, so that PathBytes(PathText(bytes)) gives back exactly those bytes
// and a picture named "pic\xff.gif" converts and names its movie under its own bytes. Texts
// without such bytes are the same as with QString's UTF-8 conversions.
QString PathText(std::string_view bytes);
std::string PathBytes(const QString& text);

} // namespace brindlecast::app
