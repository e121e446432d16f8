#include "imaging/JpegDecompressor.h"

#include "imaging/ImageLimits.h"
#include "imaging/JpegCoding.h"

#include <algorithm>
#include <utility>

namespace brindlecast::imaging
{
namespace
{

    // Decoding walks the whole picture about once per scan. Real progressive files have about
    // ten scans; a hostile one with hundreds of scans over a large picture would keep the
    // program busy for minutes, so scans times pixels is bounded: 64 scans of the largest
    // picture allowed. Each scan counts at least kScanOverheadPixels for its own overhead.
    constexpr std::uint64_t kMaxScanPixels = 64 * static_cast<std::uint64_t>(kMaxImagePixels);
    constexpr std::uint64_t kScanOverheadPixels = 64 * 1024;

    bool tooMuchWork(std::uint64_t scans, JDIMENSION width, JDIMENSION height)
    {
        const std::uint64_t pixels
            = std::max<std::uint64_t>(std::uint64_t { width } * height, kScanOverheadPixels);
        return scans * pixels > kMaxScanPixels;
    }

    // Adobe's CMYK files store each channel inverted (255 is no ink); others store the ink.
    void cmykRowToRgba(std::uint8_t* row, std::size_t pixels, bool inverted)
    {
        for (std::size_t i = 0; i < pixels; ++i, row += 4) {
            const unsigned black = inverted ? row[3] : 255u - row[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned ink = inverted ? row[c] : 255u - row[c];
                row[c] = static_cast<std::uint8_t>((ink * black + 127) / 255);
            }
            row[3] = 255;
        }
    }

} // namespace

JpegDecompressor::JpegDecompressor(std::span<const std::uint8_t> bytes, std::string name)
    : bytes_(bytes)
    , name_(std::move(name))
{
    cinfo_.err = trap_.manager();
    progress_.progress_monitor = &JpegDecompressor::checkScanCount;
}

JpegDecompressor::~JpegDecompressor()
{
    // Safe even when jpeg_create_decompress never ran or failed: the struct starts zeroed.
    jpeg_destroy_decompress(&cinfo_);
}

Result<JpegHeader> JpegDecompressor::readHeader()
{
    auto step = [this] {
        jpeg_create_decompress(&cinfo_);
        cinfo_.progress = &progress_;
        jpeg_mem_src(&cinfo_, bytes_.data(), static_cast<unsigned long>(bytes_.size()));
        jpeg_read_header(&cinfo_, TRUE);
    };
    if (!trap_.run(step))
        return failure("cannot read the JPEG header");

    if (auto problem = imageSizeProblem(cinfo_.image_width, cinfo_.image_height))
        return Error { ErrorCode::ImageRefused, name_ + ": " + *problem };
    const bool cmyk = (cinfo_.jpeg_color_space == JCS_CMYK || cinfo_.jpeg_color_space == JCS_YCCK)
        && cinfo_.num_components == 4;
    if (cinfo_.num_components != 1 && cinfo_.num_components != 3 && !cmyk)
        return Error { ErrorCode::ImageUnsupported,
            name_ + ": JPEG images with " + std::to_string(cinfo_.num_components)
                + " colour channels are not supported" };

    return JpegHeader { static_cast<int>(cinfo_.image_width), static_cast<int>(cinfo_.image_height),
        cinfo_.num_components, cinfo_.progressive_mode != 0, readJpegCoding(bytes_).baselineHuffman,
        trap_.warning() };
}

Result<RgbaImage> JpegDecompressor::decodeRgba(unsigned scaleEighths)
{
    if (auto problem = workProblem())
        return *problem;
    // CMYK comes out as four samples a pixel as well, turned into RGBA afterwards.
    const bool cmyk = cinfo_.num_components == 4;
    cinfo_.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA; // alpha comes out as 255
    cinfo_.scale_num = std::clamp(scaleEighths, 1u, 8u);
    cinfo_.scale_denom = 8;
    auto measure = [this] { jpeg_calc_output_dimensions(&cinfo_); };
    if (!trap_.run(measure))
        return failure("cannot decode the JPEG");
    const auto width = static_cast<int>(cinfo_.output_width);
    const auto height = static_cast<int>(cinfo_.output_height);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    RgbaImage image { width, height, std::vector<std::uint8_t>(stride * cinfo_.output_height) };

    std::uint8_t* const pixels = image.pixels.data();
    auto step = [this, pixels, stride] {
        jpeg_start_decompress(&cinfo_);
        while (cinfo_.output_scanline < cinfo_.output_height) {
            JSAMPROW row = pixels + cinfo_.output_scanline * stride;
            jpeg_read_scanlines(&cinfo_, &row, 1);
        }
        jpeg_finish_decompress(&cinfo_);
    };
    if (!trap_.run(step))
        return failure("cannot decode the JPEG");
    if (cmyk)
        cmykRowToRgba(pixels, image.pixels.size() / 4, cinfo_.saw_Adobe_marker != 0);
    return image;
}

Result<jvirt_barray_ptr*> JpegDecompressor::readCoefficients()
{
    if (auto problem = workProblem())
        return *problem;
    jvirt_barray_ptr* coefficients = nullptr;
    auto step = [this, &coefficients] { coefficients = jpeg_read_coefficients(&cinfo_); };
    if (!trap_.run(step))
        return failure("cannot read the JPEG coefficients");
    return coefficients;
}

Result<void> JpegDecompressor::finish()
{
    auto step = [this] { jpeg_finish_decompress(&cinfo_); };
    if (!trap_.run(step))
        return failure("cannot read the end of the JPEG");
    return {};
}

Error JpegDecompressor::failure(const char* what) const
{
    return Error { ErrorCode::ImageDamaged, name_ + ": " + what + ": " + trap_.failure() };
}

std::optional<Error> JpegDecompressor::workProblem() const
{
    const int scans = readJpegCoding(bytes_).scans;
    if (!tooMuchWork(static_cast<std::uint64_t>(scans), cinfo_.image_width, cinfo_.image_height))
        return std::nullopt;
    return Error { ErrorCode::ImageRefused,
        name_ + ": refused: " + std::to_string(scans) + " scans over "
            + std::to_string(cinfo_.image_width) + " x " + std::to_string(cinfo_.image_height)
            + " pixels are more work than a picture may take" };
}

// A guard behind workProblem, with libjpeg's own count of the scans it reads.
void JpegDecompressor::checkScanCount(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (tooMuchWork(static_cast<std::uint64_t>(decompress->input_scan_number),
            decompress->image_width, decompress->image_height))
        JpegErrorTrap::fail(cinfo, "the file holds more scans than a picture of its size may");
}

} // namespace brindlecast::imaging
