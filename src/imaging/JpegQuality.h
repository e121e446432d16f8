#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace brindlecast::imaging
{

// A quantisation table in natural (row by row) order.
using QuantTable = std::array<std::uint16_t, 64>;

// The quality (1 to 100) a JPEG was most likely saved with: the one whose standard luminance
// and chrominance tables, scaled by the IJG quality formula, come closest to the file's tables.
// `chrominance` is absent for grey files. Files made with other tables get the nearest quality.
int EstimateJpegQuality(const QuantTable& luminance, const std::optional<QuantTable>& chrominance);

// The standard tables scaled for `quality` as the IJG library scales them; entries are kept
// within 1 to `largest` (255 for baseline files).
QuantTable ScaledStandardTable(bool chrominance, int quality, int largest = 255);

} // namespace brindlecast::imaging
