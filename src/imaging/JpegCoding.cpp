#include "imaging/JpegCoding.h"

#include <cstddef>

namespace brindlecast::imaging
{
namespace
{

    constexpr std::uint8_t kStartOfImage = 0xD8;
    constexpr std::uint8_t kEndOfImage = 0xD9;
    constexpr std::uint8_t kStartOfScan = 0xDA;
    constexpr std::uint8_t kQuantisationTables = 0xDB;
    constexpr std::uint8_t kBaselineFrame = 0xC0;

    // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC), which share the range.
    bool isFrameMarker(std::uint8_t marker)
    {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
    }

    // Markers without a length: TEM and the restart markers.
    bool standsAlone(std::uint8_t marker)
    {
        return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
    }

    // Whether any table of a DQT segment has 16-bit entries.
    bool hasWideTable(std::span<const std::uint8_t> segment)
    {
        for (std::size_t at = 0; at < segment.size();) {
            const bool wide = (segment[at] >> 4) != 0;
            if (wide)
                return true;
            at += 1 + 64;
        }
        return false;
    }

    // The position of the marker after the entropy-coded data that starts at `at`: the first
    // 0xFF that is neither a stuffed zero nor a restart marker.
    std::size_t endOfScanData(std::span<const std::uint8_t> bytes, std::size_t at)
    {
        for (; at + 1 < bytes.size(); ++at) {
            if (bytes[at] != 0xFF)
                continue;
            const std::uint8_t next = bytes[at + 1];
            if (next != 0x00 && next != 0xFF && !standsAlone(next))
                return at;
        }
        return bytes.size();
    }

} // namespace

JpegCoding readJpegCoding(std::span<const std::uint8_t> bytes)
{
    JpegCoding coding;
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != kStartOfImage)
        return coding;
    int frame = -1;
    bool wideTables = false;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at; // garbage between segments, as libjpeg tolerates it
            continue;
        }
        const std::uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xFF) {
            --at; // a fill byte before the marker
            continue;
        }
        if (marker == kEndOfImage)
            break;
        if (standsAlone(marker))
            continue;
        if (at + 2 > bytes.size())
            break;
        const std::size_t length = std::size_t { bytes[at] } << 8 | bytes[at + 1];
        if (length < 2 || at + length > bytes.size())
            break;
        const auto segment = bytes.subspan(at + 2, length - 2);
        if (isFrameMarker(marker) && frame < 0)
            frame = marker;
        else if (marker == kQuantisationTables)
            wideTables = wideTables || hasWideTable(segment);
        at += length;
        if (marker == kStartOfScan) {
            ++coding.scans;
            at = endOfScanData(bytes, at);
        }
    }
    coding.baselineHuffman = frame == kBaselineFrame && !wideTables;
    return coding;
}

} // namespace brindlecast::imaging
