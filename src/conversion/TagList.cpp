#include "conversion/TagList.h"

#include "swfwrite/CharacterIds.h"
#include "swfwrite/Tag.h"

namespace brindlecast
{

TagList::TagList(CharacterIds& movieIds)
    : ids(&movieIds)
{
}

TagList::~TagList() = default;
TagList::TagList(TagList&&) noexcept = default;
TagList& TagList::operator=(TagList&&) noexcept = default;

void TagList::Add(Tag* tag)
{
    // Owned before anything can fail, so that a failed Add destroys the tag.
    std::unique_ptr<Tag> owned(tag);
    tags.push_back(std::move(owned));
}

U16 TagList::NewCharacterId()
{
    return ids->Take();
}

const std::uint8_t* TagList::Keep(std::vector<std::uint8_t> bytes)
{
    // Moving a vector keeps its buffer, so the pointer survives the list growing.
    keptBytes.push_back(std::move(bytes));
    return keptBytes.back().data();
}

std::vector<std::unique_ptr<Tag>> TagList::TakeTags()
{
    return std::move(tags);
}

std::vector<std::vector<std::uint8_t>> TagList::TakeKeptBytes()
{
    return std::move(keptBytes);
}

} // namespace brindlecast
