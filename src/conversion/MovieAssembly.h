#pragma once

#include "base/Result.h"
#include "conversion/TagList.h"
#include "swfwrite/CompressionPool.h"
#include "swfwrite/MovieTags.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brindlecast
{

// One movie being assembled: the writer's tag collection together with the bulk bytes its
// tags point to, which must live until the movie has been written.
class MovieAssembly
{
public:
    // Lossless bitmaps, and the movie when it is written, are compressed on `pool` when there is
    // one, else each as it is made. The movie's bytes are the same either way.
    explicit MovieAssembly(CompressionPool* pool = nullptr);

    // Where the lossless bitmaps of this movie are compressed; null for the run's own thread.
    CompressionPool* Pool() { return pool; }
    // The ids of this movie's characters: the first one taken is 1.
    CharacterIds& Ids() { return movie.Ids(); }

    void Add(Tag* tag); // takes ownership
    // Takes over a picture's tags and bytes whole; when it fails, the movie is as it was.
    void Append(TagList&& tags);

    // Never throws: any failure is a movie not written.
    Result<void> Save(const std::string& path, S32 widthTwips, S32 heightTwips, S32 frameRate);

    U32 FrameCount() const { return movie.FrameCount(); }
    bool FrameCountClamped() const { return movie.FrameCountClamped(); }

private:
    // Declared first so that it is destroyed after the tags pointing into it.
    std::vector<std::vector<std::uint8_t>> keptBytes;
    CompressionPool* pool;
    MovieTags movie;
};

} // namespace brindlecast
