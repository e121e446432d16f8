#pragma once

#include "base/Result.h"
#include "conversion/TagList.h"
#include "swfwrite/CharacterIds.h"
#include "swfwrite/MovieWriter.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace brindlecast
{

class CompressionPool;
class Tag;

// One movie written while it is assembled: each tag goes into the file as soon as it and every
// tag before it are ready (a lossless bitmap once its compression has finished), so memory holds
// the tags in flight rather than the movie. Its characters number from 1. The file replaces the
// target only on Save; a movie abandoned before (a cancelled run) leaves an earlier file alone.
class MovieStream
{
public:
    // Lossless bitmaps, and the movie itself, are compressed on `pool` when there is one.
    MovieStream(const std::string& path, S32 widthTwips, S32 heightTwips, S32 frameRate,
        CompressionPool* pool);
    ~MovieStream();
    MovieStream(const MovieStream&) = delete;
    MovieStream& operator=(const MovieStream&) = delete;

    CompressionPool* Pool() { return pool; }
    // The ids of this movie's characters: the first one taken is 1.
    CharacterIds& Ids() { return ids; }

    void Add(Tag* tag); // takes ownership
    // Takes over tags and the bytes they point to.
    void Append(TagList&& tags);

    // A picture whose tags are appended while it is read: when it fails half-way, DropPicture
    // takes back every tag appended since BeginPicture, written or not. EndPicture keeps them.
    void BeginPicture();
    void EndPicture();
    void DropPicture();

    // The movie stops at its last frame instead of looping: its last ShowFrame waits until the
    // movie is saved, which puts a stop action before it. Called before the first tag.
    void StopAtLastFrame() { stopAtLastFrame = true; }

    // Writes the tags still waiting, ends the movie and puts it in place. Never throws: any
    // failure, also one while the tags were written, is a movie not written.
    Result<void> Save();

    U32 FrameCount() const { return writer.FrameCount(); }
    bool FrameCountClamped() const
    {
        return writer.FrameCount() > MovieWriter::kMaxHeaderFrameCount;
    }

private:
    struct Waiting {
        std::unique_ptr<Tag> tag; // none for the start of a picture
        // Bytes the tags up to this one point to, released once it is written.
        std::vector<std::vector<std::uint8_t>> kept;
    };

    void Queue(Waiting waiting);
    // Writes the waiting tags from the first up to one still being made; all when `wait`.
    void WriteReady(bool wait);
    // Whether the first waiting tag is the movie's last ShowFrame so far, held for the stop.
    bool HoldsLastFrame() const;
    void AddStopBeforeLastFrame();

    CompressionPool* pool;
    CharacterIds ids;
    MovieWriter writer;
    std::deque<Waiting> waiting;
    bool pictureOpen = false;
    bool stopAtLastFrame = false;
    // The open picture's start while it waits; a deque keeps its entries in place.
    const Waiting* pictureStart = nullptr;
};

} // namespace brindlecast
