#pragma once

#include "player/BitmapDecoding.h"
#include "swfread/SwfMovie.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace brindlecast::player
{

// The movie's bitmap characters decoded for drawing, by character id. Decoded pictures are
// kept up to a budget of bytes, the least recently drawn going first, so that a long movie of
// large pictures plays in bounded memory; a JPEG is decoded again only after it was dropped.
// A bitmap that cannot be decoded is remembered with the reason, and not tried again.
class BitmapCache
{
public:
    static constexpr size_t kDefaultBudgetBytes = size_t { 16 } << 20;

    explicit BitmapCache(const swfread::SwfMovie& movie, size_t budgetBytes = kDefaultBudgetBytes);

    // The picture of bitmap `id`, or why it cannot be drawn ("bitmap 4 is not defined").
    DecodedBitmap bitmap(uint16_t id);
    // The size in pixels without decoding, or an empty size for an undefined bitmap.
    QSize bitmapSize(uint16_t id) const;

    size_t cachedBytes() const { return cachedBytes_; }

private:
    struct Entry {
        QImage image;
        std::list<uint16_t>::iterator recent;
    };

    void keep(uint16_t id, const QImage& image);

    const swfread::SwfMovie& movie_;
    size_t budgetBytes_;
    size_t cachedBytes_ = 0;
    std::unordered_map<uint16_t, Entry> entries_;
    std::list<uint16_t> recent_; // most recently drawn first
    std::map<uint16_t, std::string> failures_;
};

} // namespace brindlecast::player
