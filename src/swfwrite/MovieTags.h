#pragma once

#include "base/Result.h"
#include "swfwrite/CharacterIds.h"
#include "swfwrite/MovieWriter.h"
#include "swfwrite/SwfTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace brindlecast
{

class CompressionPool;
class Tag;

// One movie: the tags in file order and the ids of its characters. The collection owns every
// object added and destroys them, first to last, with itself.
class MovieTags
{
public:
    static constexpr U32 kMaxHeaderFrameCount = MovieWriter::kMaxHeaderFrameCount;

    MovieTags() = default;
    ~MovieTags();
    MovieTags(const MovieTags&) = delete;
    MovieTags& operator=(const MovieTags&) = delete;

    void Add(Tag* object);
    // The ids of this movie's characters: the first one taken is 1.
    CharacterIds& Ids() { return ids; }
    // Room for `count` more objects, so that adding them cannot fail.
    void Reserve(std::size_t count);

    // Writes the movie file: "CWS" (zlib-compressed) when compressed is 1, else "FWS". The bytes
    // go to a new temporary file beside fileName, which replaces fileName only when complete; on
    // failure (memory included) an earlier file of that name stays as it was. Given a pool, the
    // compression runs on its threads; the bytes are the same. Never throws.
    Result<void> SaveMovie(const char* fileName, U8 compressed, S32 widthTwips, S32 heightTwips,
        S32 frameRate, CompressionPool* pool = nullptr);

    U32 FrameCount() const { return frameCount; }
    // True when the header cannot hold the frame count and a player will stop early.
    bool FrameCountClamped() const { return frameCount > kMaxHeaderFrameCount; }

private:
    U32 frameCount = 0;
    CharacterIds ids;
    std::vector<std::unique_ptr<Tag>> objects;
};

} // namespace brindlecast
