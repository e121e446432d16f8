#pragma once

#include "swfwrite/SwfTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brindlecast
{

class CharacterIds;
class Tag;

// Tags of one picture, kept apart from the movie until the whole image has been read, so that
// a file that fails half-way adds nothing. It also keeps alive the bulk bytes (JPEG data) the
// tags point to; the movie takes both over. Its definitions take their ids from the movie's,
// and ids taken stay taken when the picture is dropped.
class TagList
{
public:
    explicit TagList(CharacterIds& movieIds);
    ~TagList();
    TagList(TagList&&) noexcept;
    TagList& operator=(TagList&&) noexcept;

    void Add(Tag* tag); // takes ownership
    // The next id of the movie the tags are for.
    U16 NewCharacterId();
    // Keeps `bytes` alive as long as the tags; the returned pointer stays valid.
    const std::uint8_t* Keep(std::vector<std::uint8_t> bytes);

    bool Empty() const { return tags.empty(); }
    std::vector<std::unique_ptr<Tag>> TakeTags();
    std::vector<std::vector<std::uint8_t>> TakeKeptBytes();

private:
    CharacterIds* ids; // the movie's, which outlives the list
    std::vector<std::vector<std::uint8_t>> keptBytes;
    std::vector<std::unique_ptr<Tag>> tags;
};

} // namespace brindlecast
