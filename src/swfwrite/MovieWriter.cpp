/*
 * Streams a movie to disk one tag at a time and fills in the header at the end. The constructor
 * reserves the header's bytes: an 8-byte "CWS" prefix plus room inside the zlib stream, or zeros
 * for "FWS". Each Write serialises a tag and passes it through a LengthGuard to the file or the
 * deflater. Finish appends the end tag, writes the real header and commits. Write, Rewind and
 * Finish share the writer's length and frameCount. The first failure is kept in error, and later
 * writing calls then do nothing until Finish reports it.
 */
#include "swfwrite/MovieWriter.h"

#include "swfwrite/ExceptionText.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/Tag.h"
#include "swfwrite/WriterCheck.h"

#include <algorithm>
#include <array>

namespace brindlecast
{
namespace
{

    // Signature, version and file length stay outside the zlib stream of a "CWS" file.
    constexpr std::size_t kUncompressedPrefix = 8;
    // The header's 32-bit length follows the three signature bytes and the version byte.
    constexpr std::size_t kLengthOffset = 4;

    // Width of the header's frame rectangle fields: 16 whenever both sizes fit, else the smallest
    // wider field that holds them.
    U32 FrameRectBits(S32 widthTwips, S32 heightTwips)
    {
        // While SignedBits reports 16 or fewer, the width is 16. The rectangle then takes 5 + 4 ×
        // 16 = 69 bits, padded to 9 bytes, and the header takes 3 + 1 + 4 + 9 + 2 + 2 = 21 bytes.
        return std::max<U32>(16, SwfStream::SignedBits(0, widthTwips, 0, heightTwips));
    }

    // Every field but the rectangle has a fixed size, so the byte count depends on the stage size
    // alone. HeaderLength relies on this to reserve the space before the real length and frame
    // count are known.
    void WriteHeader(SwfStream& header, U32 fileLength, S32 widthTwips, S32 heightTwips,
        S32 frameRate, U32 frameCount)
    {
        // The signature is "FWS" even for a compressed movie. A "CWS" file takes only the length
        // and the bytes after the first 8, so the prefix written by Start remains.
        for (char c : { 'F', 'W', 'S' })
            header.PutU8(static_cast<U8>(c));
        header.PutU8(6);
        header.PutU32(fileLength);
        const U32 bits = FrameRectBits(widthTwips, heightTwips);
        header.PutBits(bits, 5);
        for (S32 value : { 0, widthTwips, 0, heightTwips })
            header.PutBits(static_cast<U32>(value), bits);
        header.PadToByte();
        header.PutU8(0); // 8.8 frame rate: fraction, then whole frames
        // Only whole frames per second can be given.
        header.PutU8(static_cast<U32>(frameRate));
        header.PutU16(std::min(frameCount, MovieWriter::kMaxHeaderFrameCount));
    }

    U32 HeaderLength(S32 widthTwips, S32 heightTwips)
    {
        SwfStream header;
        // Zero length, rate and count give the same byte count as the real values will.
        WriteHeader(header, 0, widthTwips, heightTwips, 0, 0);
        return header.ByteSize();
    }

    // Counts the movie's bytes on their way out and refuses any that would take it past what the
    // header's length field holds, before they are read.
    class LengthGuard : public ByteSink
    {
    public:
        // length refers to the writer's own counter, so it advances chunk by chunk as bytes pass.
        LengthGuard(ByteSink& target_, std::uint64_t& length_)
            : target(target_)
            , length(length_)
        {
        }
        bool Write(const U8* data, std::size_t size) override
        {
            return Count(size) && target.Write(data, size);
        }
        bool WriteDeflated(const U8* data, std::size_t size) override
        {
            return Count(size) && target.WriteDeflated(data, size);
        }
        bool TooLong() const { return tooLong; }

    private:
        bool Count(std::size_t size)
        {
            // length never exceeds kMaxFileLength, so the subtraction cannot wrap. With length at
            // 0xFFFFFF00, a 0x100-byte write is refused and a 0xFF-byte write passes.
            if (size > MovieWriter::kMaxFileLength - length) {
                tooLong = true;
                return false;
            }
            length += size;
            return true;
        }

        ByteSink& target;
        std::uint64_t& length;
        bool tooLong = false;
    };

} // namespace

// Members initialise in declaration order, so headerLength is ready before length starts at it:
// the header counts toward the file length. Failures in Start, thrown ones included, are kept
// rather than thrown.
MovieWriter::MovieWriter(const char* fileName_, U8 compressed, S32 widthTwips_, S32 heightTwips_,
    S32 frameRate_, CompressionPool* pool, std::size_t chunkBytes)
    : fileName(fileName_)
    , widthTwips(widthTwips_)
    , heightTwips(heightTwips_)
    , frameRate(frameRate_)
    , headerLength(HeaderLength(widthTwips_, heightTwips_))
    , file(fileName_)
    , length(headerLength)
{
    try {
        Start(compressed, pool, chunkBytes);
    } catch (...) {
        Fail(fileName + ": " + CurrentExceptionText());
    }
}

MovieWriter::~MovieWriter() = default;

void MovieWriter::Start(U8 compressed, CompressionPool* pool, std::size_t chunkBytes)
{
    if (!file.Open())
        return Fail(file.Error());
    // The header is written in full by Finish; until then its place is held.
    if (compressed == 1) {
        // Only the exact value 1 selects "CWS". The four zero bytes hold the length field's place
        // until Finish.
        const std::array<U8, kUncompressedPrefix> prefix { 'C', 'W', 'S', 6, 0, 0, 0, 0 };
        if (!file.Write(prefix.data(), prefix.size()))
            return Fail(file.Error());
        // The rest of the header lies inside the zlib stream, so the deflater is told its size now
        // and receives its bytes in Finish.
        deflater = std::make_unique<DeflateSink>(
            file, headerLength - kUncompressedPrefix, pool, chunkBytes);
    } else {
        // These zeros are overwritten in place by Finish. The file size then equals length, which
        // Rewind relies on when cutting.
        const std::vector<U8> placeholder(headerLength, 0);
        if (!file.Write(placeholder.data(), placeholder.size()))
            return Fail(file.Error());
    }
}

void MovieWriter::Write(Tag& tag)
{
    if (!error.empty())
        return;
    try {
        // Serialising into a buffer first means a tag that throws halfway sends no bytes out.
        SwfStream stream;
        tag.Write(stream);
        // A frame counts only once its bytes are out, so frameCount keeps matching what was
        // written.
        if (WriteBytes(stream) && tag.IsShowFrame())
            ++frameCount;
    } catch (...) {
        Fail(fileName + ": " + CurrentExceptionText());
    }
}

bool MovieWriter::WriteBytes(SwfStream& stream)
{
    // The guard counts uncompressed bytes either way, which is what the header's length field
    // gives.
    ByteSink& target = deflater ? static_cast<ByteSink&>(*deflater) : file;
    LengthGuard guard(target, length);
    if (stream.WriteOut(guard))
        return true;
    // Any other refusal that leaves no file error came from compression.
    if (guard.TooLong())
        Fail(
            fileName + ": the movie would pass 4 GiB, more than its header can give as its length");
    else
        Fail(file.Error().empty() ? "Could not compress " + fileName : file.Error());
    return false;
}

void MovieWriter::SetRewindPoint()
{
    if (!error.empty())
        return;
    try {
        if (deflater)
            deflater->SetRewindPoint();
        // Both counts are kept so that Rewind restores the header's values along with the bytes.
        // The deflater keeps its own point.
        rewindPoint = RewindPoint { length, frameCount };
    } catch (...) {
        Fail(fileName + ": " + CurrentExceptionText());
    }
}

void MovieWriter::Rewind()
{
    // After a failure the point may never have been set, and nothing is written any more.
    if (!error.empty())
        return;
    WRITER_CHECK(rewindPoint.has_value(), "SetRewindPoint before Rewind");
    try {
        // Without compression the bytes went straight to the file, whose size equals length.
        // Cutting to the saved length therefore drops exactly the tags written since.
        const bool rewound = deflater ? deflater->Rewind() : file.CutTo(rewindPoint->length);
        if (!rewound)
            return Fail(file.Error().empty() ? "Could not compress " + fileName : file.Error());
        // The counts are restored only after the bytes are taken back.
        length = rewindPoint->length;
        frameCount = rewindPoint->frameCount;
    } catch (...) {
        Fail(fileName + ": " + CurrentExceptionText());
    }
}

Result<void> MovieWriter::Finish()
{
    try {
        SwfStream end;
        // The end tag goes through WriteBytes, so it is counted in length before the header
        // records it.
        end.PutTag(TagCode::End, 0, nullptr);
        if (error.empty() && WriteBytes(end)) {
            SwfStream header;
            // The cast keeps the value, since the guard holds length at or below kMaxFileLength.
            WriteHeader(
                header, static_cast<U32>(length), widthTwips, heightTwips, frameRate, frameCount);
            const U8* bytes = header.FirstByte();
            // For "CWS" only the 4 length bytes go into the uncompressed prefix. The header's
            // remainder after byte 8 goes to the deflater, which finishes the stream. If the
            // length write fails, the deflater is not finished.
            const bool written = deflater ? file.WriteAt(kLengthOffset, bytes + kLengthOffset, 4)
                    && deflater->Finish(
                        { bytes + kUncompressedPrefix, headerLength - kUncompressedPrefix })
                                          : file.WriteAt(0, bytes, headerLength);
            if (!written)
                Fail(file.Error().empty() ? "Could not compress " + fileName : file.Error());
        }
        // Commit is skipped after any failure, so an earlier file of the target's name stays as it
        // was.
        if (error.empty() && !file.Commit())
            Fail(file.Error());
    } catch (...) {
        Fail(fileName + ": " + CurrentExceptionText());
    }
    if (!error.empty())
        return Error { ErrorCode::FileNotWritten, error };
    return {};
}

void MovieWriter::Fail(const std::string& text)
{
    // Only the first failure is kept, so Finish reports the one that stopped the writing.
    if (error.empty())
        error = text;
}

} // namespace brindlecast
