/*
 * Splits a whole movie file into header and tags. The first 8 bytes give the signature, version
 * and declared length, and a compressed body is inflated to exactly that length. The frame fields
 * are read next, then tags are cut one by one up to the end tag. Format faults, thrown inside, and
 * failed allocations become Error results that start with the source name.
 */
#include "swfread/SwfBitReader.h"
#include "swfread/SwfFile.h"
#include "swfread/SwfFormatError.h"
#include "swfread/SwfInflate.h"
#include "swfread/SwfRecordReader.h"

#include <cstdio>
#include <new>

namespace brindlecast::swfread
{
namespace
{

    // Three signature bytes, one version byte and the 32-bit length.
    constexpr size_t kSignatureAndLength = 8;

    std::string hexBytes(std::span<const uint8_t> bytes)
    {
        std::string text;
        for (const uint8_t byte : bytes) {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%02X", byte);
            // Bytes are separated by single spaces, with none before the first.
            text += text.empty() ? "" : " ";
            text += digits;
        }
        return text;
    }

    std::string tagName(size_t index, TagCode code, size_t offset)
    {
        return "tag " + std::to_string(index) + " (code " + CodeText(code) + ") at offset "
            + std::to_string(offset);
    }

    // Reads the signature, version and length, and returns the uncompressed bytes that follow
    // them: a view of `bytes` for "FWS", the inflated rest, kept in `inflated`, for "CWS" (after
    // which `owner`, when given, lets the file's bytes go).
    std::span<const uint8_t> movieAfterLength(std::span<const uint8_t> bytes, SwfHeader& header,
        std::vector<uint8_t>& inflated, std::vector<uint8_t>* owner)
    {
        if (bytes.size() < kSignatureAndLength)
            throw SwfFormatError("the file holds " + std::to_string(bytes.size())
                + " bytes, too few for a movie header");
        header.signature.assign(bytes.begin(), bytes.begin() + 3);
        if (header.signature != "FWS" && header.signature != "CWS")
            throw SwfFormatError("not an SWF movie: it starts with " + hexBytes(bytes.first(3)));
        // The reader sees only the first 8 bytes, so the version and length reads cannot run into
        // the body.
        SwfBitReader reader(bytes.first(kSignatureAndLength), "file");
        reader.seek(3);
        header.version = reader.readU8();
        header.fileLength = reader.readU32();
        // Both limits are checked before inflating, so a compressed body is never inflated past
        // kMaxMovieBytes.
        if (header.fileLength > kMaxMovieBytes)
            throw SwfFormatError("the header declares " + std::to_string(header.fileLength)
                + " bytes, more than the limit of " + std::to_string(kMaxMovieBytes));
        if (header.fileLength < kSignatureAndLength)
            throw SwfFormatError("the header declares " + std::to_string(header.fileLength)
                + " bytes, fewer than the header itself");
        if (header.signature == "FWS") {
            // An uncompressed file must hold exactly the declared length, so trailing bytes fail
            // it.
            if (bytes.size() != header.fileLength)
                throw SwfFormatError("the header declares " + std::to_string(header.fileLength)
                    + " bytes but the file holds " + std::to_string(bytes.size()));
            return bytes.subspan(kSignatureAndLength);
        }
        // The declared length counts the 8 uncompressed header bytes, so a length of 1000 means
        // 992 bytes to inflate.
        inflated = inflateExactly(bytes.subspan(kSignatureAndLength),
            header.fileLength - kSignatureAndLength, "the compressed movie");
        // `bytes` views the owner's buffer and is not read after this point, so that buffer's
        // memory can be released.
        if (owner)
            std::vector<uint8_t>().swap(*owner);
        // The view points into `inflated`, which splitMovie keeps alive while it reads the tags.
        return inflated;
    }

    void readFrameFields(SwfBitReader& reader, SwfHeader& header)
    {
        // Any short read in the rectangle, rate or count gives the same message.
        try {
            header.frameSize = readRect(reader);
            header.frameRate = reader.readU16();
            header.frameCount = reader.readU16();
        } catch (const SwfFormatError&) {
            throw SwfFormatError("the movie header is truncated");
        }
        // Offsets count from the start of the file, so the 8 bytes before this reader's data are
        // added back.
        header.headerLength = static_cast<uint32_t>(kSignatureAndLength + reader.bytePosition());
    }

    SwfTag readTag(SwfBitReader& reader, size_t index)
    {
        SwfTag tag;
        tag.offset = static_cast<uint32_t>(kSignatureAndLength + reader.bytePosition());
        if (reader.bytesLeft() < 2)
            throw SwfFormatError("the file ends without an end tag");
        const uint16_t codeAndLength = reader.readU16();
        // The upper 10 bits are the code and the lower 6 the length, so 0x0040 gives code 1 with
        // length 0.
        tag.code = static_cast<TagCode>(codeAndLength >> 6);
        tag.length = codeAndLength & 0x3Fu;
        // A short length of 63 means a 32-bit length follows, whatever its value; longHeader
        // records which form was used.
        tag.longHeader = tag.length == 0x3F;
        if (tag.longHeader) {
            if (reader.bytesLeft() < 4)
                throw SwfFormatError(
                    tagName(index, tag.code, tag.offset) + ": the long tag header is truncated");
            tag.length = reader.readU32();
        }
        if (tag.length > reader.bytesLeft())
            throw SwfFormatError(tagName(index, tag.code, tag.offset) + ": its length "
                + std::to_string(tag.length) + " runs past the end of the file ("
                + std::to_string(reader.bytesLeft()) + " bytes left)");
        const auto body = reader.readBytes(tag.length);
        tag.body.assign(body.begin(), body.end());
        return tag;
    }

    SwfFile splitMovie(std::span<const uint8_t> bytes, std::vector<uint8_t>* owner)
    {
        SwfFile file;
        std::vector<uint8_t> inflated;
        SwfBitReader reader(movieAfterLength(bytes, file.header, inflated, owner), "file");
        readFrameFields(reader, file.header);
        for (;;) {
            // This is checked before each push, so at most kMaxTagCount tags are kept.
            if (file.tags.size() == kMaxTagCount)
                throw SwfFormatError(
                    "the movie holds more than " + std::to_string(kMaxTagCount) + " tags");
            file.tags.push_back(readTag(reader, file.tags.size()));
            if (file.tags.back().code == TagCode::End)
                break;
        }
        // Any bytes after the end tag fail the whole file.
        if (reader.bytesLeft() != 0)
            throw SwfFormatError(std::to_string(reader.bytesLeft()) + " bytes follow the end tag");
        return file;
    }

    Result<SwfFile> readContainer(
        std::span<const uint8_t> bytes, std::vector<uint8_t>* owner, const std::string& sourceName)
    {
        // Format faults and failed allocations become Error results; other exceptions pass
        // through.
        try {
            return splitMovie(bytes, owner);
        } catch (const SwfFormatError& error) {
            return Error { ErrorCode::MovieDamaged, sourceName + ": " + error.what() };
        } catch (const std::bad_alloc&) {
            return Error { ErrorCode::OutOfMemory,
                sourceName + ": out of memory reading the movie" };
        }
    }

} // namespace

Result<SwfFile> readSwfContainer(std::span<const uint8_t> bytes, const std::string& sourceName)
{
    return readContainer(bytes, nullptr, sourceName);
}

Result<SwfFile> readSwfContainer(std::vector<uint8_t>&& bytes, const std::string& sourceName)
{
    // The vector is read through a span, while its address lets a compressed file's bytes be
    // released once they are inflated.
    return readContainer(bytes, &bytes, sourceName);
}

} // namespace brindlecast::swfread
