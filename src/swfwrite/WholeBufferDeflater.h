#pragma once

#include "swfwrite/DeflateState.h"
#include "swfwrite/SwfTypes.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

struct libdeflate_compressor;

namespace brindlecast
{

// Compresses whole inputs held in memory into zlib streams (header, data, Adler-32 trailer):
// large inputs with the whole-buffer compressor at `level`, small ones with zlib at its default
// level, which codes a few bytes more tightly and keeps their bytes those zlib always gave. Both
// are kept from call to call. Not shared between threads: each thread keeps its own.
class WholeBufferDeflater
{
public:
    explicit WholeBufferDeflater(int level);
    WholeBufferDeflater(const WholeBufferDeflater&) = delete;
    WholeBufferDeflater& operator=(const WholeBufferDeflater&) = delete;

    // The zlib stream of the pieces laid end to end.
    std::vector<U8> Compress(std::initializer_list<std::span<const U8>> pieces);

private:
    // The pieces as one input: the compressor takes a single buffer.
    std::span<const U8> Joined(std::initializer_list<std::span<const U8>> pieces);
    // Compresses into `room` bytes of output; an empty result when they are not enough.
    std::vector<U8> CompressInto(std::span<const U8> input, std::size_t room);
    std::vector<U8> CompressSmall(std::span<const U8> input);

    struct CompressorFree {
        void operator()(libdeflate_compressor* compressor) const;
    };
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor;
    DeflateState smallInputs;
    // Kept between calls while they are small, so that frame after frame reuses them.
    std::vector<U8> joined;
    std::vector<U8> output;
};

} // namespace brindlecast
