#include "conversion/MovieStream.h"

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/DoAction.h"
#include "swfwrite/ShowFrame.h"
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
    while (!waiting.empty()
        && (wait || !waiting.front().tag
            || (waiting.front().tag->IsReady() && !HoldsLastFrame()))) {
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

bool MovieStream::HoldsLastFrame() const
{
    if (!stopAtLastFrame || !waiting.front().tag->IsShowFrame())
        return false;
    return std::none_of(std::next(waiting.begin()), waiting.end(),
        [](const Waiting& entry) { return entry.tag != nullptr; });
}

void MovieStream::AddStopBeforeLastFrame()
{
    const auto last = std::find_if(waiting.rbegin(), waiting.rend(),
        [](const Waiting& entry) { return entry.tag != nullptr; });
    auto stop = std::make_unique<DoAction>(std::vector<U8> { kActionStop });
    if (last != waiting.rend() && last->tag->IsShowFrame()) {
        pictureStart = nullptr; // the insertion moves the entries
        waiting.insert(std::prev(last.base()), { std::move(stop), {} });
    } else if (writer.FrameCount() > 0) {
        // The last frame was written before a picture after it failed: the stop gets a frame
        // of its own, showing the same.
        Queue({ std::move(stop), {} });
        Queue({ std::make_unique<ShowFrame>(), {} });
    }
}

Result<void> MovieStream::Save()
{
    if (stopAtLastFrame)
        AddStopBeforeLastFrame();
    WriteReady(true);
    return writer.Finish();
}

} // namespace brindlecast
