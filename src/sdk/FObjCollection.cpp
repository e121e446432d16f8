#include "sdk/FObjCollection.h"

#include "sdk/FDT.h"
#include "sdk/FExceptionText.h"

namespace brindlecast
{

FObjCollection::FObjCollection()
{
    // The movie's own definitions are constructed from now on: they number from 1.
    ResetCharacterIds();
}

FObjCollection::~FObjCollection()
{
    // First to last, as they were added.
    for (auto& object : objects)
        object.reset();
}

void FObjCollection::Add(FObj* object)
{
    // Owned before anything can fail, so that a failed Add destroys the object.
    std::unique_ptr<FObj> owned(object);
    objects.push_back(std::move(owned));
    if (object->IsShowFrame())
        ++frameCount;
}

void FObjCollection::Reserve(std::size_t count)
{
    objects.reserve(objects.size() + count);
}

Result<void> FObjCollection::SaveMovie(const char* fileName, U8 compressed, S32 widthTwips,
    S32 heightTwips, S32 frameRate, FCompressionPool* pool)
{
    // The writer keeps its own failures; this catches those of making it (memory).
    try {
        FMovieWriter writer(fileName, compressed, widthTwips, heightTwips, frameRate, pool);
        for (auto& object : objects)
            writer.Write(*object);
        return writer.Finish();
    } catch (...) {
        return Error(
            ErrorCode::FileNotWritten, std::string(fileName) + ": " + FCurrentExceptionText());
    }
}

} // namespace brindlecast
