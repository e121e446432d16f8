/*
 * Decodes a movie's bitmap characters when first drawn and keeps the pictures in a cache bounded
 * in bytes, dropping the least recently drawn first. bitmap() looks in entries_ first, then in
 * failures_, and only then decodes through BitmapDecoding, handing a picture to keep() or
 * recording the reason. entries_ and recent_ hold the same ids, and each entry stores its own
 * position in recent_, so a hit moves it to the front without a search.
 */
#include "player/BitmapCache.h"

#include "imaging/JpegImage.h"

namespace brindlecast::player
{

BitmapCache::BitmapCache(const swfread::SwfMovie& movie, size_t budgetBytes)
    : movie_(movie)
    , budgetBytes_(budgetBytes)
{
}

DecodedBitmap BitmapCache::bitmap(uint16_t id)
{
    if (const auto found = entries_.find(id); found != entries_.end()) {
        // splice relinks the node in place, so the iterator stored in the entry stays valid and
        // the map needs no update.
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return found->second.image;
    }
    // Failures are outside the byte budget and are never erased, so a bitmap that cannot be
    // decoded costs one attempt.
    if (const auto failed = failures_.find(id); failed != failures_.end())
        return failed->second;

    DecodedBitmap decoded;
    if (const auto* lossless = movie_.character<swfread::SwfLosslessBitmap>(id))
        decoded = decodeLosslessBitmap(*lossless);
    else if (const auto* jpeg = movie_.character<swfread::SwfJpegBitmap>(id))
        decoded = decodeJpegBitmap(*jpeg);
    else
        return failures_.emplace(id, "bitmap " + std::to_string(id) + " is not defined")
            .first->second;
    // Only a decoded picture is cached; a decoder's reason goes to failures_ with the id put in
    // front.
    if (const auto* image = std::get_if<QImage>(&decoded)) {
        keep(id, *image);
        return decoded;
    }
    return failures_
        .emplace(id,
            "bitmap " + std::to_string(id) + " cannot be shown: " + std::get<std::string>(decoded))
        .first->second;
}

QSize BitmapCache::bitmapSize(uint16_t id) const
{
    if (const auto* lossless = movie_.character<swfread::SwfLosslessBitmap>(id))
        return QSize(lossless->width, lossless->height);
    if (const auto* jpeg = movie_.character<swfread::SwfJpegBitmap>(id)) {
        // A JPEG's size is not stored with the character, so its data is loaded to read it; data
        // that cannot be loaded gives the empty size below.
        if (const auto image = imaging::JpegImage::loadBytes(jpeg->jpeg))
            return QSize(image.value().width(), image.value().height());
    }
    return {};
}

void BitmapCache::keep(uint16_t id, const QImage& image)
{
    const auto bytes = static_cast<size_t>(image.sizeInBytes());
    // Drops from the back of recent_ until the new picture fits. A picture bigger than the whole
    // budget empties the cache and is kept anyway: budget 16 MiB, new picture 20 MiB leaves
    // cachedBytes_ at 20 MiB.
    while (!recent_.empty() && cachedBytes_ + bytes > budgetBytes_) {
        const auto dropped = entries_.find(recent_.back());
        cachedBytes_ -= static_cast<size_t>(dropped->second.image.sizeInBytes());
        entries_.erase(dropped);
        recent_.pop_back();
    }
    recent_.push_front(id);
    try {
        // bitmap() calls this only for an id it did not find in entries_, so emplace never meets a
        // duplicate.
        entries_.emplace(id, Entry { image, recent_.begin() });
    } catch (...) {
        recent_.pop_front(); // so that every id in recent_ keeps its entry
        throw;
    }
    cachedBytes_ += bytes;
}

} // namespace brindlecast::player
