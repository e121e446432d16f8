#pragma once

#include "base/Result.h"
#include "imaging/JpegErrorTrap.h"
#include "imaging/JpegHeader.h"
#include "imaging/RgbaImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brindlecast::imaging
{

// One libjpeg decompression of JPEG bytes held by the caller, who keeps them alive while this
// object lives. readHeader() comes first; then either decodeRgba() or readCoefficients().
class JpegDecompressor
{
public:
    JpegDecompressor(std::span<const std::uint8_t> bytes, std::string name);
    ~JpegDecompressor();
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    // Reads the markers up to the first scan and refuses pictures this program cannot take:
    // too large (checked before anything is allocated for the pixels), or neither grey,
    // three-channel colour nor CMYK.
    Result<JpegHeader> readHeader();

    // CMYK files come out as colour. Like readCoefficients, refuses files whose scans times
    // pixels would take too long before decoding anything. `scaleEighths` (1 to 8) shrinks the
    // picture while decoding, to that many eighths of its size (rounded up), which costs a
    // fraction of the time and memory of the whole picture.
    Result<RgbaImage> decodeRgba(unsigned scaleEighths = 8);

    // The quantised DCT coefficients of every component, owned by this object.
    Result<jvirt_barray_ptr*> readCoefficients();
    // Reads on to the end of the image once the coefficients have been used.
    Result<void> finish();

    jpeg_decompress_struct& cinfo() { return cinfo_; }
    std::string warning() const { return trap_.warning(); }

private:
    Error failure(const char* what) const;
    std::optional<Error> workProblem() const;
    static void checkScanCount(j_common_ptr cinfo);

    std::span<const std::uint8_t> bytes_;
    std::string name_;
    JpegErrorTrap trap_;
    jpeg_decompress_struct cinfo_ {};
    jpeg_progress_mgr progress_ {};
    bool created_ = false;
};

} // namespace brindlecast::imaging
