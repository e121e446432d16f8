#include "conversion/MovieStream.h"

#include "swfwrite/Tag.h"

#include <algorithm>

namespace brindlecast
{

MovieStream::MovieStream(const std::string& path, S32 widthTwips, S32 heightTwips, S32 frameRate,
    CompressionPool* compressionPool)
    : pool(compressionPool)
    // Movies are always written compressed ("CWS").
    , writer(path.c_str(), 1, widthTwips, heightTwips, frameRate, compressionPool)
{
}

MovieStream::~MovieStream() = default;

void MovieStream::Add(Tag* tag)
{
    Queue({ std::unique_ptr<Tag>(tag), {} });
}

void MovieStream::Append(TagList&& tags)
{
    auto kept = tags.TakeKeptBytes();
    auto taken = tags.TakeTags();
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // The bytes go with the last tag: every tag pointing to them is written by then.
        const bool last = i + 1 == taken.size();
        Queue({ std::move(taken[i]), last ? std::move(kept) : decltype(kept) {} });
    }
}

void MovieStream::BeginPicture()
{
    waiting.push_back({});
    pictureOpen = true;
    pictureStart = &waiting.back();
    WriteReady(false);
}

void MovieStream::EndPicture()
{
    pictureOpen = false;
}

void MovieStream::DropPicture()
{
    if (!pictureOpen)
        return;
    pictureOpen = false;
    if (pictureStart != nullptr) {
        // Nothing of the picture has been written: its tags all wait after its start, which
        // stays, so that the movie's stream is cut into the same pieces as when they had been
        // written and taken back.
        const auto start = std::find_if(waiting.begin(), waiting.end(),
            [this](const Waiting& entry) { return &entry == pictureStart; });
        waiting.erase(std::next(start), waiting.end());
        return;
    }
    waiting.clear();
    writer.Rewind();
}

void MovieStream::Queue(Waiting entry)
{
    waiting.push_back(std::move(entry));
    WriteReady(false);
}

void MovieStream::WriteReady(bool wait)
{
    while (!waiting.empty() && (wait || !waiting.front().tag || waiting.front().tag->IsReady())) {
        Waiting& first = waiting.front();
        if (first.tag) {
            writer.Write(*first.tag);
        } else {
            writer.SetRewindPoint();
            if (&first == pictureStart)
                pictureStart = nullptr;
        }
        waiting.pop_front();
    }
}

Result<void> MovieStream::Save()
{
    WriteReady(true);
    return writer.Finish();
}

} // namespace brindlecast
