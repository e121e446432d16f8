/*
 * Estimates the IJG quality setting a JPEG was saved with by trying every quality. For each
 * quality from 100 down to 1, the Annex K tables are scaled the way the IJG library scales them.
 * Each scaled table is compared with the file's table as a sum of absolute differences, and the
 * quality with the smallest sum is returned.
 */
#include "imaging/JpegQuality.h"

#include <algorithm>
#include <cstdlib>

namespace brindlecast::imaging
{
namespace
{

    // The example tables of the JPEG standard (Annex K), natural order.
    constexpr QuantTable kLuminance = {
        16, 11, 10, 16, 24, 40, 51, 61, //
        12, 12, 14, 19, 26, 58, 60, 55, //
        14, 13, 16, 24, 40, 57, 69, 56, //
        14, 17, 22, 29, 51, 87, 80, 62, //
        18, 22, 37, 56, 68, 109, 103, 77, //
        24, 35, 55, 64, 81, 104, 113, 92, //
        49, 64, 78, 87, 103, 121, 120, 101, //
        72, 92, 95, 98, 112, 100, 103, 99, //
    };
    constexpr QuantTable kChrominance = {
        17, 18, 24, 47, 99, 99, 99, 99, //
        18, 21, 26, 66, 99, 99, 99, 99, //
        24, 26, 56, 99, 99, 99, 99, 99, //
        47, 66, 99, 99, 99, 99, 99, 99, //
        99, 99, 99, 99, 99, 99, 99, 99, //
        99, 99, 99, 99, 99, 99, 99, 99, //
        99, 99, 99, 99, 99, 99, 99, 99, //
        99, 99, 99, 99, 99, 99, 99, 99, //
    };

    // Sum of absolute differences over the 64 entries; at most 64 × 32767, which long holds
    // easily.
    long Distance(const QuantTable& file, const QuantTable& scaled)
    {
        long sum = 0;
        for (std::size_t i = 0; i < file.size(); ++i)
            sum += std::labs(long(file[i]) - long(scaled[i]));
        return sum;
    }

    int Largest(const QuantTable& table)
    {
        return *std::max_element(table.begin(), table.end());
    }

} // namespace

QuantTable ScaledStandardTable(bool chrominance, int quality, int largest)
{
    quality = std::clamp(quality, 1, 100);
    // The IJG percentage scale: quality 25 gives 5000 / 25 = 200, quality 75 gives 200 - 150 = 50,
    // and quality 100 gives 0, which the clamp below raises to all ones.
    const long scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    const QuantTable& standard = chrominance ? kChrominance : kLuminance;
    QuantTable scaled {};
    for (std::size_t i = 0; i < standard.size(); ++i)
        scaled[i] = std::uint16_t(std::clamp((standard[i] * scale + 50) / 100, 1L, long(largest)));
    return scaled;
}

int EstimateJpegQuality(const QuantTable& luminance, const std::optional<QuantTable>& chrominance)
{
    // Baseline files keep their entries within 8 bits; wider tables were not cut there.
    const int largest
        = std::max(Largest(luminance), chrominance ? Largest(*chrominance) : 0) > 255 ? 32767 : 255;
    // Because the search starts at 100 and replaces the best only on a strictly smaller distance,
    // an exact tie keeps the higher quality.
    int best = 100;
    // -1 marks that nothing has been measured yet, so the first quality tried always becomes the
    // best.
    long bestDistance = -1;
    for (int quality = 100; quality >= 1; --quality) {
        long distance = Distance(luminance, ScaledStandardTable(false, quality, largest));
        // Without a chrominance table only the 64 luminance entries count, which is the case for
        // grey files and for colour files sharing one table.
        if (chrominance)
            distance += Distance(*chrominance, ScaledStandardTable(true, quality, largest));
        if (bestDistance < 0 || distance < bestDistance) {
            best = quality;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace brindlecast::imaging
