#include "conversion/MovieAssembly.h"

#include "swfwrite/Tag.h"

namespace brindlecast
{

MovieAssembly::MovieAssembly(CompressionPool* compressionPool)
    : pool(compressionPool)
{
}

void MovieAssembly::Add(Tag* tag)
{
    movie.Add(tag);
}

void MovieAssembly::Append(TagList&& tags)
{
    auto bytes = tags.TakeKeptBytes();
    auto taken = tags.TakeTags();
    // Room first: past this point nothing can fail, so a picture joins whole or not at all.
    keptBytes.reserve(keptBytes.size() + bytes.size());
    movie.Reserve(taken.size());
    for (auto& kept : bytes)
        keptBytes.push_back(std::move(kept));
    for (auto& tag : taken)
        movie.Add(tag.release());
}

Result<void> MovieAssembly::Save(
    const std::string& path, S32 widthTwips, S32 heightTwips, S32 frameRate)
{
    // Movies are always written compressed ("CWS").
    return movie.SaveMovie(path.c_str(), 1, widthTwips, heightTwips, frameRate, pool);
}

} // namespace brindlecast
