/*
 * Builds the caption and value lines of the information panel for GIF, JPEG, PNG and WebP
 * pictures. Each public function hands its own lines to WithFileLines, which puts name, size,
 * width and height first. PNG and WebP then append frame and loop lines, but only for animated
 * files. Numeric codes in the info records become texts through fixed tables indexed by the code.
 */
#include "conversion/ImageInfoTexts.h"

#include <array>

namespace brindlecast
{

namespace
{

    // A value outside its table shows nothing.
    template <std::size_t N> std::string TextOf(const std::array<const char*, N>& texts, int value)
    {
        // The sign test comes before the cast; a negative value cast to size_t would wrap to a
        // huge index.
        return value >= 0 && static_cast<std::size_t>(value) < N
            ? texts[static_cast<std::size_t>(value)]
            : "";
    }

    // This table is indexed by the version code, so only codes 0 to 2 have a text.
    const std::array<const char*, 3> kGifVersions = { "Unknown", "v87a", "v89a" };

    // It is indexed by the colorReduction code; a code of 10 or more shows an empty value.
    const std::array<const char*, 10> kColorReductions = {
        "Do not perform color reduction",
        "Reduce to the Windows 20 color system palette",
        "Reduce to the Windows 256 color halftone palette (Only works in 256 color display mode)",
        "Reduce to the Windows 4 grayscale colors",
        "Reduce to a black/white monochrome palette",
        "Reduce to a uniform 256 shade grayscale palette",
        "Reduce to the Netscape 216 color palette",
        "Reduce to optimal 2^n color palette",
        "Reduce to optimal 256 color windows palette",
        "Reduce to custom palette",
    };

    // It is indexed by ditherMode; codes 0 to 6 only.
    const std::array<const char*, 7> kDitherModes = {
        "Nearest color matching w/o error correction",
        "Floyd Steinberg Error Diffusion dithering",
        "Stucki Error Diffusion dithering",
        "Sierra Error Diffusion dithering",
        "Jarvis, Judice & Ninke Error Diffusion dithering",
        "Stevenson & Arche Error Diffusion dithering",
        "Burkes Error Diffusion dithering",
    };

    // It is indexed by the JPEG scale code; codes 0 to 3 only.
    const std::array<const char*, 4> kJpegScales = { "Full", "Half", "Quarter", "Eighth" };

    std::string OnOff(bool on)
    {
        return on ? "on" : "off";
    }

    std::string YesNo(bool yes)
    {
        return yes ? "Yes" : "No";
    }

    // The positions follow the PNG colour type numbers 0, 2, 3, 4 and 6. Codes 1 and 5 are no
    // colour type, so their value is empty.
    const std::array<const char*, 7> kPngColorTypes = { "Grayscale", "", "RGB", "Indexed (palette)",
        "Grayscale with alpha", "", "RGB with alpha" };

    std::string PngTransparencyText(imaging::PngTransparency transparency)
    {
        switch (transparency) {
        case imaging::PngTransparency::AlphaChannel:
            return "Alpha channel";
        case imaging::PngTransparency::PaletteAlpha:
            return "Palette alpha (tRNS)";
        case imaging::PngTransparency::ColourKey:
            return "Transparent color (tRNS)";
        case imaging::PngTransparency::None:
            break;
        }
        // None, and any value outside the listed enumerators, falls through to this text.
        return "No Transparency";
    }

    std::string WebpCompressionText(const imaging::WebpInfo& info)
    {
        // An animated WebP can hold both kinds of frames. When neither flag is set, the result
        // reads Lossless.
        if (info.lossy && info.lossless)
            return "Lossy and lossless";
        return info.lossy ? "Lossy" : "Lossless";
    }

    // The lines every kind of picture starts with, then its own.
    template <typename Info>
    InfoLines WithFileLines(const std::string& path, const Info& info, InfoLines own)
    {
        // The captions are shown exactly as written here, spacing included.
        InfoLines lines {
            { "File Name: ", path },
            { "File Size: ", std::to_string(info.fileSize) + " Bytes." },
            { "Width: ", std::to_string(info.width) },
            { "Height:", std::to_string(info.height) },
        };
        // The format's own lines follow the common ones in the order the caller gave them.
        lines.insert(lines.end(), own.begin(), own.end());
        return lines;
    }

    void AddAnimationLines(InfoLines& lines, bool animated, int frames, int loopCount)
    {
        // A still picture gets no frame or loop lines at all.
        if (!animated)
            return;
        lines.push_back({ "Frames :", std::to_string(frames) });
        // A loop count of 0 means endless repetition; for example, 3 shows as "3".
        lines.push_back({ "Loop Count :", loopCount == 0 ? "Forever" : std::to_string(loopCount) });
    }

} // namespace

InfoLines GifInfoLines(const std::string& path, const imaging::GifInfo& info)
{
    // Only compression code 1 reads as RLE; every other code, 0 included, reads as LZW.
    return WithFileLines(path, info,
        {
            { "Bits per Pixel :", std::to_string(info.bitsPerPixel) },
            { "Color Resolution :", std::to_string(info.colorResolution) },
            { "Gif Version :", TextOf(kGifVersions, info.version) },
            { "Reduction Bits :", std::to_string(info.reductionBits) },
            { "Transparency :", info.transparent ? "Transparent" : "No Transparency" },
            { "Compression :",
                info.compression == 1 ? "GIF compatible RLE compression"
                                      : "Normal LZW compression" },
            { "Color Reduction :", TextOf(kColorReductions, info.colorReduction) },
            { "Background Color :", std::to_string(info.backgroundColor) },
            { "Dither Mode :", TextOf(kDitherModes, info.ditherMode) },
        });
}

InfoLines JpegInfoLines(const std::string& path, const imaging::JpegInfo& info)
{
    // A missing quality leaves the value empty. Gray scale is on when either grey flag is set, and
    // any pixel format other than 8 bits reads jf24Bit.
    return WithFileLines(path, info,
        {
            { "Comp. Quality : ", info.quality ? std::to_string(*info.quality) + " %" : "" },
            { "Gray Scale :", OnOff(info.grey || info.greyOutput) },
            { "Performance :", info.bestSpeed ? "Optimized for speed." : "Optimized for quality." },
            { "Pixel Format :", info.pixelFormatBits == 8 ? "jf8Bit" : "jf24Bit" },
            { "Progressive Disp. :", OnOff(info.progressiveDisplay) },
            { "Progressive Enc. :", OnOff(info.progressive) },
            { "Scale :", TextOf(kJpegScales, info.scale) },
            { "Smoothing :", OnOff(info.smoothing) },
        });
}

InfoLines PngInfoLines(const std::string& path, const imaging::PngInfo& info)
{
    InfoLines lines = WithFileLines(path, info,
        {
            { "Bit Depth :", std::to_string(info.bitDepth) },
            { "Color Type :", TextOf(kPngColorTypes, info.colorType) },
            { "Interlace :", info.interlaced ? "Adam7" : "None" },
            { "Transparency :", PngTransparencyText(info.transparency) },
            { "Gamma :", YesNo(info.gamma) },
            { "ICC Profile :", YesNo(info.iccProfile) },
        });
    // The frames and loop count come from the PNG record, which is filled only for an animated
    // PNG.
    AddAnimationLines(lines, info.animated, info.frames, info.loopCount);
    return lines;
}

InfoLines WebpInfoLines(const std::string& path, const imaging::WebpInfo& info)
{
    InfoLines lines = WithFileLines(path, info,
        {
            { "Compression :", WebpCompressionText(info) },
            { "Transparency :", info.alpha ? "Alpha channel" : "No Transparency" },
        });
    AddAnimationLines(lines, info.animated, info.frames, info.loopCount);
    return lines;
}

} // namespace brindlecast
