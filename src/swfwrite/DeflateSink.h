#pragma once

#include "swfwrite/ByteSink.h"
#include "swfwrite/DeflateChunk.h"
#include "swfwrite/SwfTypes.h"

#include <cstdint>
#include <deque>
#include <future>
#include <optional>
#include <span>
#include <vector>

namespace brindlecast
{

class CompressionPool;
class OutputFile;

// Writes one zlib stream (header, deflate data, Adler-32 trailer) to a file as its input comes.
// The input is cut into pieces of chunkBytes, each compressed (kMovieStreamSetting) as if the
// 32 KB before it had just been and ended on a byte boundary, so that the pieces join into one
// standard stream whoever compressed them and in whatever order they finished: with a pool, on
// its threads while the input goes on; without, on the caller's thread. The bytes are the same
// either way. Deflated data written as such gets Huffman codes only when it is large enough.
// The stream begins with headLength bytes stored uncompressed, filled in by Finish once they are
// known (a movie's length and frame count sit at its start).
class DeflateSink : public ByteSink
{
public:
    // Large enough that priming each piece with the window costs little, small enough that a
    // few are compressed at once and a movie of a few megabytes still uses every thread.
    static constexpr std::size_t kChunkBytes = std::size_t { 1 } << 20;

    DeflateSink(OutputFile& file, std::size_t headLength, CompressionPool* pool = nullptr,
        std::size_t chunkBytes = kChunkBytes);
    ~DeflateSink() override;
    DeflateSink(const DeflateSink&) = delete;
    DeflateSink& operator=(const DeflateSink&) = delete;

    [[nodiscard]] bool Write(const U8* data, std::size_t length) override;
    [[nodiscard]] bool WriteDeflated(const U8* data, std::size_t length) override;
    // Remembers the stream as it is now, ending the current piece here; one point at a time.
    void SetRewindPoint();
    // Takes the stream back to the rewind point: what was written since is cut off the file.
    [[nodiscard]] bool Rewind();
    // Writes the rest, the trailer and the head's bytes (headLength of them).
    [[nodiscard]] bool Finish(std::span<const U8> head);

private:
    struct State {
        std::uint32_t adler = 1; // of the input after the head
        std::uint64_t length = 0;
        std::vector<U8> window; // the last 32 KB of that input before `pending`
    };
    struct RewindPoint {
        State state;
        std::uint64_t piecesBefore;
        std::optional<std::uint64_t> fileSize; // once those pieces are written
    };

    bool Take(const U8* data, std::size_t length, bool huffmanOnly);
    void SubmitPending(bool last);
    // Writes the pieces compressed by now, in order; all of them when `wait`.
    bool WriteFinished(bool wait);
    bool WritePiece(const std::vector<U8>& bytes);
    void NoteRewindFileSize();

    OutputFile& file;
    CompressionPool* pool;
    const std::size_t chunkBytes;
    const std::uint64_t headOffset;
    State state;
    std::vector<U8> pending; // input not yet submitted
    std::vector<HuffmanStretch> pendingHuffmanOnly; // where in `pending`
    std::deque<std::future<std::vector<U8>>> compressing; // in input order
    std::uint64_t piecesSubmitted = 0;
    std::uint64_t piecesWritten = 0;
    std::optional<RewindPoint> rewindPoint;
    bool failed = false;
};

} // namespace brindlecast
