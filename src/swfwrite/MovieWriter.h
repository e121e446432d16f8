#pragma once

#include "base/Result.h"
#include "swfwrite/DeflateSink.h"
#include "swfwrite/OutputFile.h"
#include "swfwrite/SwfTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace brindlecast
{

class CompressionPool;
class Tag;
class SwfStream;

// Writes a movie file tag by tag, as the tags come: "CWS" (the bytes after the first 8 deflated
// into one zlib stream) when compressed is 1, else "FWS". The header's length and frame count
// are filled in by Finish, so nothing needs to be known of the movie before its first tag. The
// bytes go to a temporary file beside the target, which replaces it only when Finish succeeds;
// a writer destroyed before that leaves an earlier file as it was. Nothing here throws: the
// first failure (memory included) is kept, later tags are ignored and Finish reports it.
class MovieWriter
{
public:
    // Past this, the header's 32-bit length field cannot hold the movie's length.
    static constexpr std::uint64_t kMaxFileLength = 0xFFFFFFFF;
    // The header's frame count is 16 bits wide; longer movies are written with this count and
    // players stop there.
    static constexpr U32 kMaxHeaderFrameCount = 65535;

    MovieWriter(const char* fileName, U8 compressed, S32 widthTwips, S32 heightTwips, S32 frameRate,
        CompressionPool* pool = nullptr, std::size_t chunkBytes = DeflateSink::kChunkBytes);
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // Serialises the complete tag now, waiting for its data if it is still being made.
    void Write(Tag& tag);
    // Remembers the movie as written so far, so that the tags written after can be taken back.
    void SetRewindPoint();
    void Rewind();
    // The end tag, the header, and the file in the target's place.
    Result<void> Finish();

    U32 FrameCount() const { return frameCount; }

private:
    bool WriteBytes(SwfStream& stream);
    void Fail(const std::string& error);
    void Start(U8 compressed, CompressionPool* pool, std::size_t chunkBytes);

    const std::string fileName;
    const S32 widthTwips;
    const S32 heightTwips;
    const S32 frameRate;
    const std::uint32_t headerLength;
    OutputFile file;
    std::unique_ptr<DeflateSink> deflater; // for "CWS"
    std::uint64_t length; // the uncompressed file's, so far
    U32 frameCount = 0;
    struct RewindPoint {
        std::uint64_t length;
        U32 frameCount;
    };
    std::optional<RewindPoint> rewindPoint;
    std::string error;
};

} // namespace brindlecast
