/*
 * Turns a movie's bytes into a SwfMovie. readSwfFile loads the file up to kMaxMovieBytes,
 * readSwfContainer splits it into tags, and decodeMovie walks them in file order through applyTag,
 * which parses each known tag and feeds the character table, the timeline, the exports and the
 * background colour. The order matters because placements, removals, ShowFrame and stop actions
 * act on the timeline in sequence. A SwfFormatError raised inside a tag is rethrown with that
 * tag's index, code and offset. decodeFile then turns it, or a bad_alloc, into an Error prefixed
 * with the source name. In ForPlaying mode each decoded tag's body is freed as soon as it has been
 * applied.
 */
#include "fileio/WholeFileReader.h"
#include "swfread/SwfFile.h"
#include "swfread/SwfFormatError.h"
#include "swfread/SwfMovie.h"
#include "swfread/SwfTagParsers.h"

#include <new>
#include <optional>

namespace brindlecast::swfread
{
namespace
{

    template <typename T> void define(SwfMovie& movie, uint16_t id, T character)
    {
        // try_emplace leaves an existing entry untouched, so a second definition of the same id is
        // dropped and the first one stands.
        movie.characters.try_emplace(id, std::move(character));
    }

    // What the tags decoded so far hold that the movie's limits count.
    struct DecodedSoFar {
        // A running total over every shape parsed so far. It carries across tags, so the
        // movie-wide kMaxShapeRecords limit holds even when each single shape stays under it.
        size_t shapeRecords = 0;
    };

    // Parses one tag by its code and applies it to the movie. Tags must come in file order, since
    // timeline changes and stop actions attach to the frame the next ShowFrame closes. Parser
    // errors propagate as SwfFormatError for decodeMovie to label.
    void applyTag(SwfMovie& movie, const SwfTag& tag, SwfReadMode mode, DecodedSoFar& decoded)
    {
        switch (tag.code) {
        case TagCode::ShowFrame:
            // The body is parsed first, so a malformed ShowFrame throws before any frame is
            // recorded.
            parseShowFrame(tag);
            movie.timeline.showFrame();
            break;
        case TagCode::DefineShape:
        case TagCode::DefineShape2: {
            SwfShape shape = parseShape(tag);
            decoded.shapeRecords += shape.records.size();
            // The check runs after parsing, so the shape that crosses the limit fails the whole
            // movie. For example, with 2,000,000 records already counted, a shape of 100,000 gives
            // 2,100,000, which is more than 2,097,152, and the read throws.
            if (decoded.shapeRecords > kMaxShapeRecords)
                throw SwfFormatError("the shapes of the movie hold more than "
                    + std::to_string(kMaxShapeRecords) + " records");
            define(movie, shape.id, std::move(shape));
            break;
        }
        case TagCode::RemoveObject:
            movie.timeline.remove(parseRemoveObject(tag));
            break;
        case TagCode::SetBackgroundColor:
            movie.backgroundColor = parseBackgroundColor(tag);
            break;
        case TagCode::DefineBitsLossless:
        case TagCode::DefineBitsLossless2: {
            // Only Everything mode inflates the pixel data here; ForPlaying keeps it compressed
            // for inflateLosslessBitmap to expand later.
            SwfLosslessBitmap bitmap = parseLosslessBitmap(tag, mode == SwfReadMode::Everything);
            define(movie, bitmap.id, std::move(bitmap));
            break;
        }
        case TagCode::DefineBitsJPEG2:
        case TagCode::DefineBitsJPEG3: {
            SwfJpegBitmap bitmap = parseJpegBitmap(tag);
            define(movie, bitmap.id, std::move(bitmap));
            break;
        }
        case TagCode::PlaceObject2:
            movie.timeline.place(parsePlaceObject(tag));
            break;
        case TagCode::DefineButton2: {
            SwfButton button = parseButton(tag);
            define(movie, button.id, std::move(button));
            break;
        }
        case TagCode::DoAction:
            // Only the stop action matters to the timeline. Several stops, in one DoAction or in
            // many, all go to stopAtThisFrame, which keeps only the first frame marked.
            for (const SwfAction& action : parseDoAction(tag))
                if (action.code == kActionStop)
                    movie.timeline.stopAtThisFrame();
            break;
        case TagCode::ExportAssets:
            for (SwfAsset& asset : parseExportAssets(tag))
                movie.exports.push_back(std::move(asset));
            break;
        default:
            break; // the end tag, and tags this reader does not know, stay raw
        }
    }

    // Must list exactly the codes applyTag decodes. In ForPlaying mode a listed code loses its
    // body, so listing a code that is not decoded would drop data kept nowhere else.
    bool isDecoded(TagCode code)
    {
        switch (code) {
        case TagCode::ShowFrame:
        case TagCode::DefineShape:
        case TagCode::DefineShape2:
        case TagCode::RemoveObject:
        case TagCode::SetBackgroundColor:
        case TagCode::DefineBitsLossless:
        case TagCode::DefineBitsLossless2:
        case TagCode::DefineBitsJPEG2:
        case TagCode::DefineBitsJPEG3:
        case TagCode::PlaceObject2:
        case TagCode::DefineButton2:
        case TagCode::DoAction:
        case TagCode::ExportAssets:
            return true;
        default:
            return false;
        }
    }

    SwfMovie decodeMovie(SwfFile file, SwfReadMode mode)
    {
        SwfMovie movie;
        movie.header = std::move(file.header);
        movie.tags = std::move(file.tags);
        DecodedSoFar decoded;
        for (size_t index = 0; index < movie.tags.size(); ++index) {
            SwfTag& tag = movie.tags[index];
            // The catch adds the tag's position to the message, so the error says which tag
            // failed, for example "tag 7 (code 22) at offset 1234: " followed by the parser's
            // text.
            try {
                applyTag(movie, tag, mode, decoded);
            } catch (const SwfFormatError& error) {
                throw SwfFormatError("tag " + std::to_string(index) + " (code " + CodeText(tag.code)
                    + ") at offset " + std::to_string(tag.offset) + ": " + error.what());
            }
            // The body is released only after a successful apply. Swapping with an empty vector
            // frees its capacity, which clear() would keep.
            if (mode == SwfReadMode::ForPlaying && isDecoded(tag.code))
                std::vector<uint8_t>().swap(tag.body);
        }
        return movie;
    }

    Result<SwfMovie> decodeFile(
        Result<SwfFile> file, const std::string& sourceName, SwfReadMode mode)
    {
        // A container error is returned as it is, already carrying its own message.
        if (!file)
            return file.error();
        try {
            // SwfFormatError and bad_alloc thrown while decoding become error values here, tagged
            // MovieDamaged or OutOfMemory.
            return decodeMovie(std::move(file).value(), mode);
        } catch (const SwfFormatError& error) {
            return Error { ErrorCode::MovieDamaged, sourceName + ": " + error.what() };
        } catch (const std::bad_alloc&) {
            return Error { ErrorCode::OutOfMemory,
                sourceName + ": out of memory reading the movie" };
        }
    }

} // namespace

Result<SwfMovie> readSwfBytes(
    std::span<const uint8_t> bytes, const std::string& sourceName, SwfReadMode mode)
{
    return decodeFile(readSwfContainer(bytes, sourceName), sourceName, mode);
}

Result<SwfMovie> readSwfFile(const std::filesystem::path& path, SwfReadMode mode)
{
    const std::string name = path.string();
    // The optional lets the read run inside the try, so a failed allocation of the file buffer
    // becomes an OutOfMemory error, while the result stays usable after the try.
    std::optional<Result<std::vector<uint8_t>>> read;
    try {
        read.emplace(fileio::ReadWholeFile(path, kMaxMovieBytes));
    } catch (const std::bad_alloc&) {
        return Error { ErrorCode::OutOfMemory, name + ": out of memory reading the movie" };
    }
    if (!*read)
        return fileio::NamingFile(name, read->error());
    // The file's bytes go as soon as they are inflated.
    return decodeFile(readSwfContainer(std::move(*read).value(), name), name, mode);
}

} // namespace brindlecast::swfread
