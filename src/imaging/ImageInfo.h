#pragma once

#include <cstdint>
#include <optional>

namespace brindlecast::imaging
{

// The values the image information panel shows for a GIF file. The last four are settings
// of the image library rather than properties of the file; they have fixed values here.
struct GifInfo {
    std::uintmax_t fileSize = 0; // bytes
    int width = 0; // logical screen size in pixels
    int height = 0;
    // Largest colour-table depth over the global table and every local table, where a
    // table's depth is 0 when absent, else the smallest n >= 1 with 2^n >= its entry count.
    int bitsPerPixel = 0;
    // Largest (depth - 1) over the same tables: -1 for a file without any colour table.
    int colorResolution = -1;
    // 0 no frames, 1 "87a", 2 "89a": 89a as soon as any frame has an extension block
    // attached; the header's signature is not consulted.
    int version = 0;
    bool transparent = false; // any frame's graphic control sets its transparency flag
    std::uint32_t backgroundColor = 0; // 0x00BBGGRR

    int reductionBits = 8;
    int compression = 0; // 0 LZW, 1 RLE
    int colorReduction = 6;
    int ditherMode = 0;
};

// The values the image information panel shows for a JPEG file. The fields after `quality` are
// settings of a JPEG reader that this program does not have; they hold the values a freshly
// created reader shows.
struct JpegInfo {
    std::uintmax_t fileSize = 0; // bytes
    int width = 0; // pixels, from the header
    int height = 0;
    bool grey = false; // a one-channel file
    bool progressive = false; // progressive encoding: more than one scan
    // The quality (1 to 100) estimated from the quantisation tables; nothing without tables.
    std::optional<int> quality;

    bool greyOutput = false; // grey files show grey "on" all the same
    bool bestSpeed = false; // performance: false is "Optimized for quality."
    int pixelFormatBits = 24; // 24 is "jf24Bit", 8 would be "jf8Bit"
    bool progressiveDisplay = false;
    int scale = 0; // 0 full, 1 half, 2 quarter, 3 eighth
    bool smoothing = true;
};

// How a PNG file says that some pixels are transparent.
enum class PngTransparency {
    None,
    AlphaChannel, // grey or colour with alpha
    PaletteAlpha, // a tRNS chunk giving palette entries alpha
    ColourKey, // a tRNS chunk naming one grey level or colour as transparent
};

// The values the image information panel shows for a PNG or animated PNG file.
struct PngInfo {
    std::uintmax_t fileSize = 0; // bytes
    int width = 0; // pixels
    int height = 0;
    int bitDepth = 0; // bits per sample (per palette index for a palette picture)
    int colorType = 0; // 0 grey, 2 colour, 3 palette, 4 grey + alpha, 6 colour + alpha
    bool interlaced = false; // Adam7
    PngTransparency transparency = PngTransparency::None;
    bool gamma = false; // a gAMA chunk
    bool iccProfile = false; // an iCCP chunk
    bool animated = false;
    int frames = 1;
    int loopCount = 0; // 0 plays for ever
};

// The values the image information panel shows for a WebP file.
struct WebpInfo {
    std::uintmax_t fileSize = 0; // bytes
    int width = 0; // the canvas in pixels
    int height = 0;
    bool lossy = false; // some frame is lossy
    bool lossless = false; // some frame is lossless
    bool alpha = false;
    bool animated = false;
    int frames = 1;
    int loopCount = 0; // 0 plays for ever
};

} // namespace brindlecast::imaging
