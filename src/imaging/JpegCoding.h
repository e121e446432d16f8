#pragma once

#include <cstdint>
#include <span>

namespace brindlecast::imaging
{

// How a JPEG file is coded, read from its markers alone (libjpeg does not tell all of it).
struct JpegCoding {
    // A baseline frame (SOF0), hence sequential and Huffman-coded, with only 8-bit quantisation
    // tables: the one kind of JPEG that every Flash player shows.
    bool baselineHuffman = false;
    // Start-of-scan markers in the bytes: each scan costs about one pass over the picture.
    int scans = 0;
};

// Walks the marker segments and steps over the entropy-coded data; bytes cut short or damaged
// give what was read up to there.
JpegCoding readJpegCoding(std::span<const std::uint8_t> bytes);

} // namespace brindlecast::imaging
