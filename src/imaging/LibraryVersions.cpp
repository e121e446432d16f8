#include "imaging/LibraryVersions.h"

#include <cstdio>
#include <gif_lib.h>
// jpeglib.h needs the standard declarations it uses to come first.
#include <jpeglib.h>
#include <spng.h>
#include <webp/decode.h>

namespace brindlecast::imaging
{

std::string GifLibraryVersion()
{
    return std::to_string(GIFLIB_MAJOR) + "." + std::to_string(GIFLIB_MINOR) + "."
        + std::to_string(GIFLIB_RELEASE);
}

std::string JpegLibraryVersion()
{
    // Written as MMMmmmppp: 2001005 is 2.1.5.
    constexpr long number = LIBJPEG_TURBO_VERSION_NUMBER;
    return std::to_string(number / 1000000) + "." + std::to_string(number / 1000 % 1000) + "."
        + std::to_string(number % 1000);
}

std::string PngLibraryVersion()
{
    return spng_version_string();
}

std::string WebpLibraryVersion()
{
    // Packed as 0xMMmmpp.
    const int number = WebPGetDecoderVersion();
    return std::to_string(number >> 16) + "." + std::to_string((number >> 8) & 0xFF) + "."
        + std::to_string(number & 0xFF);
}

} // namespace brindlecast::imaging
