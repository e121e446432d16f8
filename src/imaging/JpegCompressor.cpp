/*
 * Wraps one libjpeg compression into memory. Each write method runs its libjpeg calls inside
 * trap_.run, which turns a libjpeg error into false, and finished turns that result into an error
 * naming the file or returns the bytes the memory destination gathered. writeCoefficients copies a
 * decoder's quantised coefficients, and writePixels encodes RGBA rows afresh.
 */
#include "imaging/JpegCompressor.h"

#include <utility>

namespace brindlecast::imaging
{

JpegCompressor::JpegCompressor(std::string name)
    : name_(std::move(name))
{
    // The error manager has to be set before jpeg_create_compress runs, because that call reports
    // its own failures through it.
    cinfo_.err = trap_.manager();
}

JpegCompressor::~JpegCompressor()
{
    // Safe even when jpeg_create_compress never ran or failed: the struct starts zeroed.
    jpeg_destroy_compress(&cinfo_);
}

Result<std::vector<std::uint8_t>> JpegCompressor::writeCoefficients(
    jpeg_decompress_struct& source, jvirt_barray_ptr* coefficients)
{
    auto step = [this, &source, coefficients] {
        jpeg_create_compress(&cinfo_);
        cinfo_.dest = destination_.manager();
        // Takes size, components, sampling and quantisation tables from the source and leaves
        // the defaults of a single sequential scan with Huffman coding.
        jpeg_copy_critical_parameters(&source, &cinfo_);
        // Computes Huffman tables fitted to this image instead of the standard ones, which gives a
        // smaller file at the cost of an extra pass; the coefficients themselves stay as they are.
        cinfo_.optimize_coding = TRUE;
        jpeg_write_coefficients(&cinfo_, coefficients);
        jpeg_finish_compress(&cinfo_);
    };
    return finished(trap_.run(step), "cannot write the baseline JPEG");
}

Result<std::vector<std::uint8_t>> JpegCompressor::writePixels(
    const RgbaImage& image, int quality, bool grey)
{
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // libjpeg never writes through the rows it is given.
    auto* const pixels = const_cast<std::uint8_t*>(image.pixels.data());
    auto step = [this, &image, quality, grey, pixels, stride] {
        jpeg_create_compress(&cinfo_);
        cinfo_.dest = destination_.manager();
        cinfo_.image_width = static_cast<JDIMENSION>(image.width);
        cinfo_.image_height = static_cast<JDIMENSION>(image.height);
        cinfo_.input_components = 4;
        cinfo_.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&cinfo_);
        if (grey)
            jpeg_set_colorspace(&cinfo_, JCS_GRAYSCALE);
        // TRUE limits every quantisation entry to 8 bits, so the tables stay baseline-compatible.
        jpeg_set_quality(&cinfo_, quality, TRUE);
        jpeg_start_compress(&cinfo_, TRUE);
        while (cinfo_.next_scanline < cinfo_.image_height) {
            // next_scanline counts the rows already written, so for example row 3 of an image 100
            // pixels wide starts at byte 3 * 400.
            JSAMPROW row = pixels + cinfo_.next_scanline * stride;
            jpeg_write_scanlines(&cinfo_, &row, 1);
        }
        jpeg_finish_compress(&cinfo_);
    };
    // Checked before step runs, so libjpeg never reads rows past the end of the buffer.
    if (image.width < 1 || image.height < 1
        || image.pixels.size() != stride * static_cast<std::size_t>(image.height))
        return Error { ErrorCode::ImageNotWritten,
            name_ + ": cannot encode the JPEG: the pixels do not fill "
                + std::to_string(image.width) + " x " + std::to_string(image.height) };
    return finished(trap_.run(step), "cannot encode the JPEG");
}

Result<std::vector<std::uint8_t>> JpegCompressor::finished(bool written, const char* what)
{
    if (!written)
        return Error { ErrorCode::ImageNotWritten, name_ + ": " + what + ": " + trap_.failure() };
    return destination_.take();
}

} // namespace brindlecast::imaging
