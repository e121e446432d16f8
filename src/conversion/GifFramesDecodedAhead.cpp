#include "conversion/GifFramesDecodedAhead.h"

#include "imaging/GifFrameReader.h"
#include "swfwrite/CompressionPool.h"

#include <deque>
#include <future>
#include <optional>

namespace brindlecast
{

namespace
{

    // A frame that did not decode, thrown on the pool's thread and caught where it is visited.
    struct FrameNotDecoded {
        Error error;
    };

    struct FrameAhead {
        imaging::GifFrame frame; // without its raster until visited
        std::future<std::vector<U8>> raster;
        std::size_t rasterBytes;
        bool onlyFrame;
    };

    class FramesAhead
    {
    public:
        FramesAhead(imaging::GifFrameReader& reader_, CompressionPool& pool_)
            : reader(reader_)
            , pool(pool_)
        {
        }

        // Reads frames and starts their decoding while there is room: at most the pool's window
        // of frames and its byte budget of rasters ahead, and always one.
        void ReadAhead()
        {
            while (ReadNext()) {
                const std::size_t rasterBytes = static_cast<std::size_t>(next->frame.width)
                    * static_cast<std::size_t>(next->frame.height);
                if (!ahead.empty()
                    && (ahead.size() >= pool.Window()
                        || bytesAhead + rasterBytes > pool.ByteBudget()))
                    return;
                ahead.push_back({ std::move(next->frame), Decode(*next), rasterBytes, nextIsOnly });
                bytesAhead += rasterBytes;
                next.reset();
            }
        }

        bool Empty() const { return ahead.empty(); }
        // What ended the reading once every frame ahead has been visited, if not the file's end.
        const std::optional<Error>& EndError() const { return endError; }

        // The first frame ahead with its raster, once decoded.
        Result<FrameAhead> Take()
        {
            FrameAhead first = std::move(ahead.front());
            ahead.pop_front();
            bytesAhead -= first.rasterBytes;
            try {
                first.frame.raster = first.raster.get();
            } catch (const FrameNotDecoded& failure) {
                return failure.error;
            }
            return first;
        }

    private:
        // Whether a frame is read and waits for its decoding to start.
        bool ReadNext()
        {
            if (next || readToEnd)
                return next.has_value();
            auto encoded = reader.nextEncoded();
            if (!encoded || !encoded.value()) {
                End(encoded ? std::nullopt : std::optional(encoded.error()));
                return false;
            }
            // Reading stops at a record that cannot be read before the frame is visited.
            auto more = reader.hasNext();
            if (!more) {
                End(more.error());
                return false;
            }
            next = std::move(encoded.value());
            nextIsOnly = next->number == 1 && !more.value();
            return true;
        }

        void End(std::optional<Error> error)
        {
            readToEnd = true;
            endError = std::move(error);
        }

        std::future<std::vector<U8>> Decode(imaging::GifEncodedFrame& encoded)
        {
            return pool.Submit(encoded.file.size(), [&]() -> CompressionPool::Job {
                return [file = std::move(encoded.file), number = encoded.number,
                           name = reader.name()] {
                    auto raster = imaging::GifFrameReader::decodeRaster(file, number, name);
                    if (!raster)
                        throw FrameNotDecoded { raster.error() };
                    return std::move(raster).value();
                };
            });
        }

        imaging::GifFrameReader& reader;
        CompressionPool& pool;
        std::optional<imaging::GifEncodedFrame> next;
        bool nextIsOnly = false;
        std::deque<FrameAhead> ahead;
        std::size_t bytesAhead = 0;
        bool readToEnd = false;
        std::optional<Error> endError;
    };

} // namespace

Result<int> VisitGifFramesDecodedAhead(imaging::GifFrameReader& reader, CompressionPool& pool,
    const std::function<void(const GifFrameVisit&)>& visit)
{
    FramesAhead frames(reader, pool);
    int number = 0;
    for (;;) {
        frames.ReadAhead();
        if (frames.Empty())
            break;
        auto next = frames.Take();
        if (!next)
            return next.error();
        ++number;
        visit({ reader.screen(), next.value().frame, number, next.value().onlyFrame });
    }
    if (frames.EndError())
        return *frames.EndError();
    return number;
}

} // namespace brindlecast
