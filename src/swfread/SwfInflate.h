#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brindlecast::swfread
{

// Inflates one zlib stream that must fill exactly `expectedSize` bytes and use all of `input`;
// throws SwfFormatError naming `what` otherwise. The whole stream is inflated at once with
// libdeflate into a buffer of the expected size, unless the input is too short ever to fill it
// (a size field that lies cannot make it allocate more than the data could inflate to); a stream
// that fails there is inflated again with inflateStreaming, which says what is wrong.
std::vector<uint8_t> inflateExactly(
    std::span<const uint8_t> input, size_t expectedSize, const std::string& what);

// The same with zlib's streaming inflater, the output growing with what the stream really
// yields.
std::vector<uint8_t> inflateStreaming(
    std::span<const uint8_t> input, size_t expectedSize, const std::string& what);

} // namespace brindlecast::swfread
