#include "fileio/WholeFileReader.h"
#include "swfread/SwfFile.h"
#include "swfread/SwfFormatError.h"
#include "swfread/SwfMovie.h"
#include "swfread/SwfTagParsers.h"

#include <new>

namespace brindlecast::swfread
{
namespace
{

    template <typename T> void define(SwfMovie& movie, uint16_t id, T character)
    {
        movie.characters.try_emplace(id, std::move(character));
    }

    void applyTag(SwfMovie& movie, const SwfTag& tag)
    {
        switch (tag.code) {
        case kTagShowFrame:
            parseShowFrame(tag);
            movie.timeline.showFrame();
            break;
        case kTagDefineShape:
        case kTagDefineShape2: {
            SwfShape shape = parseShape(tag);
            define(movie, shape.id, std::move(shape));
            break;
        }
        case kTagRemoveObject:
            movie.timeline.remove(parseRemoveObject(tag));
            break;
        case kTagSetBackgroundColor:
            movie.backgroundColor = parseBackgroundColor(tag);
            break;
        case kTagDefineBitsLossless:
        case kTagDefineBitsLossless2: {
            SwfLosslessBitmap bitmap = parseLosslessBitmap(tag);
            define(movie, bitmap.id, std::move(bitmap));
            break;
        }
        case kTagDefineBitsJpeg2: {
            SwfJpegBitmap bitmap = parseJpegBitmap(tag);
            define(movie, bitmap.id, std::move(bitmap));
            break;
        }
        case kTagPlaceObject2:
            movie.timeline.place(parsePlaceObject(tag));
            break;
        case kTagDefineButton2: {
            SwfButton button = parseButton(tag);
            define(movie, button.id, std::move(button));
            break;
        }
        case kTagExportAssets:
            for (SwfAsset& asset : parseExportAssets(tag))
                movie.exports.push_back(std::move(asset));
            break;
        default:
            break; // the end tag, and tags this reader does not know, stay raw
        }
    }

    SwfMovie decodeMovie(SwfFile file)
    {
        SwfMovie movie;
        movie.header = std::move(file.header);
        movie.tags = std::move(file.tags);
        for (size_t index = 0; index < movie.tags.size(); ++index) {
            const SwfTag& tag = movie.tags[index];
            try {
                applyTag(movie, tag);
            } catch (const SwfFormatError& error) {
                throw SwfFormatError("tag " + std::to_string(index) + " (code "
                    + std::to_string(tag.code) + ") at offset " + std::to_string(tag.offset) + ": "
                    + error.what());
            }
        }
        return movie;
    }

} // namespace

Result<SwfMovie> readSwfBytes(std::span<const uint8_t> bytes, const std::string& sourceName)
{
    Result<SwfFile> file = readSwfContainer(bytes, sourceName);
    if (!file)
        return file.error();
    try {
        return decodeMovie(std::move(file).value());
    } catch (const SwfFormatError& error) {
        return Error { ErrorCode::MovieDamaged, sourceName + ": " + error.what() };
    } catch (const std::bad_alloc&) {
        return Error { ErrorCode::OutOfMemory, sourceName + ": out of memory reading the movie" };
    }
}

Result<SwfMovie> readSwfFile(const std::filesystem::path& path)
{
    const std::string name = path.string();
    const auto bytes = fileio::ReadWholeFile(path, kMaxMovieBytes);
    if (!bytes)
        return fileio::NamingFile(name, bytes.error());
    return readSwfBytes(bytes.value(), name);
}

} // namespace brindlecast::swfread
