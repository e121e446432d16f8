#include "swfwrite/MovieTags.h"

#include "swfwrite/ExceptionText.h"
#include "swfwrite/Tag.h"

namespace brindlecast
{

MovieTags::~MovieTags()
{
    // First to last, as they were added.
    for (auto& object : objects)
        object.reset();
}

void MovieTags::Add(Tag* object)
{
    // Owned before anything can fail, so that a failed Add destroys the object.
    std::unique_ptr<Tag> owned(object);
    objects.push_back(std::move(owned));
    if (object->IsShowFrame())
        ++frameCount;
}

void MovieTags::Reserve(std::size_t count)
{
    objects.reserve(objects.size() + count);
}

Result<void> MovieTags::SaveMovie(const char* fileName, U8 compressed, S32 widthTwips,
    S32 heightTwips, S32 frameRate, CompressionPool* pool)
{
    // The writer keeps its own failures; this catches those of making it (memory).
    try {
        MovieWriter writer(fileName, compressed, widthTwips, heightTwips, frameRate, pool);
        for (auto& object : objects)
            writer.Write(*object);
        return writer.Finish();
    } catch (...) {
        return Error(
            ErrorCode::FileNotWritten, std::string(fileName) + ": " + CurrentExceptionText());
    }
}

} // namespace brindlecast
