/*
 * Gathers the information values of a JPEG. readJpegInfo loads the file through JpegImage::load
 * and passes the image to jpegInfoOf, which copies the size and header fields and adds an
 * estimated quality. The quality comes from a second header read by a JpegDecompressor over the
 * image's bytes. That read copies out the luminance and chrominance quantisation tables and
 * matches them with EstimateJpegQuality. A failure there leaves the quality empty instead of
 * failing the whole call.
 */
#include "imaging/JpegInfoReader.h"

#include "imaging/JpegDecompressor.h"
#include "imaging/JpegImage.h"
#include "imaging/JpegQuality.h"

#include <algorithm>

namespace brindlecast::imaging
{
namespace
{

    // The quantisation table of a component, as the header read it.
    std::optional<QuantTable> TableOf(const jpeg_decompress_struct& cinfo, int component)
    {
        // A grey file has a single component, so asking for component 1 gives nothing and the
        // estimate uses luminance alone.
        if (component >= cinfo.num_components)
            return std::nullopt;
        const int slot = cinfo.comp_info[component].quant_tbl_no;
        // The slot number comes from the file, so it is checked against the bounds of the table
        // array and against an unset table before it is read.
        if (slot < 0 || slot >= NUM_QUANT_TBLS || cinfo.quant_tbl_ptrs[slot] == nullptr)
            return std::nullopt;
        QuantTable table {};
        // libjpeg holds 64 entries per table in natural order, the same layout as QuantTable, so a
        // straight copy fits.
        std::copy_n(cinfo.quant_tbl_ptrs[slot]->quantval, table.size(), table.begin());
        return table;
    }

    std::optional<int> EstimatedQuality(const JpegImage& image)
    {
        JpegDecompressor decompressor(image.bytes(), image.name());
        if (!decompressor.readHeader())
            return std::nullopt;
        const jpeg_decompress_struct& cinfo = decompressor.cinfo();
        const std::optional<QuantTable> luminance = TableOf(cinfo, 0);
        if (!luminance)
            return std::nullopt;
        std::optional<QuantTable> chrominance = TableOf(cinfo, 1);
        // Colour stored with one table for all components is judged by that table alone.
        if (chrominance && cinfo.comp_info[1].quant_tbl_no == cinfo.comp_info[0].quant_tbl_no)
            chrominance.reset();
        return EstimateJpegQuality(*luminance, chrominance);
    }

} // namespace

Result<JpegInfo> readJpegInfo(const std::filesystem::path& path)
{
    auto image = JpegImage::load(path);
    if (!image)
        return image.error();
    return jpegInfoOf(image.value());
}

JpegInfo jpegInfoOf(const JpegImage& image)
{
    const JpegHeader& header = image.header();
    JpegInfo info;
    info.fileSize = image.bytes().size();
    info.width = header.width;
    info.height = header.height;
    info.grey = header.grey();
    info.progressive = header.progressive;
    // A quality that cannot be estimated leaves this field empty while the other fields are still
    // filled.
    info.quality = EstimatedQuality(image);
    return info;
}

} // namespace brindlecast::imaging
