#pragma once

#include <string>

namespace brindlecast::imaging
{

// What the markers of a JPEG file say about its picture, read without decoding any pixels.
struct JpegHeader {
    int width = 0; // pixels
    int height = 0;
    int channels = 0; // 1 for grey, 3 for colour, 4 for CMYK (decoded as colour)
    bool progressive = false; // coded in several scans that refine the picture
    // SOF0 with Huffman coding and 8-bit quantisation tables (JpegCoding.h).
    bool baselineHuffman = false;
    std::string warning; // what libjpeg noticed while reading the markers; empty when nothing

    bool grey() const { return channels == 1; }
    bool cmyk() const { return channels == 4; }
    // Players show only baseline Huffman-coded colour or grey files; anything else (progressive,
    // arithmetic-coded, 16-bit tables, CMYK) goes through convertToBaseline first.
    bool needsBaselineTranscode() const { return !baselineHuffman || cmyk(); }
};

} // namespace brindlecast::imaging
