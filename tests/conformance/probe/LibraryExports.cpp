/*
 * Lists a movie's exported names by reading it with the project's SWF reader and naming each
 * exported ID's kind by which character type the movie holds under that ID. A read failure comes
 * back as the reader's detail text with no exports.
 */
#include "LibraryExports.h"

#include "swfread/SwfMovie.h"

namespace brindlecast::conformance
{

namespace
{

    std::string kindOf(const swfread::SwfMovie& movie, std::uint16_t id)
    {
        // The checks run in the order shape, bitmap, button; an ID matching none of them is
        // reported as "undefined".
        if (movie.character<swfread::SwfShape>(id)) {
            return "shape";
        }
        if (movie.character<swfread::SwfLosslessBitmap>(id)
            || movie.character<swfread::SwfJpegBitmap>(id)) {
            return "bitmap";
        }
        if (movie.character<swfread::SwfButton>(id)) {
            return "button";
        }
        return "undefined";
    }

} // namespace

LibraryExports readLibraryExports(const std::filesystem::path& movie)
{
    const auto read = swfread::readSwfFile(movie);
    if (!read) {
        return { {}, read.error().detail };
    }
    LibraryExports result;
    for (const swfread::SwfAsset& asset : read.value().exports) {
        result.exports.push_back(
            { asset.characterId, kindOf(read.value(), asset.characterId), asset.name });
    }
    return result;
}

} // namespace brindlecast::conformance
