/*
 * Checks a PNG or animated PNG chunk by chunk and records what its frames share, without
 * decompressing any pixels. ReadPngLayout runs one LayoutWalk. nextChunk cuts out and CRC-checks
 * each chunk, and take dispatches it by type to a handler that fills layout_ or builds the pending
 * frame from a frame control and the data chunks after it. finishFrame closes that frame when the
 * next frame control or IEND arrives, counts it and hands its run of chunks to the sink. A sink
 * answering false ends the walk early with the layout read so far.
 */
#include "imaging/PngLayout.h"

#include "imaging/ImageLimits.h"

#include <climits>
#include <cstring>
#include <zlib.h>

namespace brindlecast::imaging
{
namespace
{

    // The eight bytes every PNG begins with; run compares them before any chunk is read, and
    // position_ starts right after them.
    constexpr std::uint8_t kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // The format's own limit for a chunk's length.
    constexpr std::uint32_t kLongestChunk = 0x7fffffff;

    // Chunk types as big-endian numbers, so a type read with ReadBigEndian32 compares directly
    // against them in take's switch.
    constexpr std::uint32_t kHeader = PngChunkType("IHDR");
    constexpr std::uint32_t kPalette = PngChunkType("PLTE");
    constexpr std::uint32_t kTransparency = PngChunkType("tRNS");
    constexpr std::uint32_t kGamma = PngChunkType("gAMA");
    constexpr std::uint32_t kIccProfile = PngChunkType("iCCP");
    constexpr std::uint32_t kImageData = PngChunkType("IDAT");
    constexpr std::uint32_t kEnd = PngChunkType("IEND");
    constexpr std::uint32_t kAnimationControl = PngChunkType("acTL");
    constexpr std::uint32_t kFrameControl = PngChunkType("fcTL");
    constexpr std::uint32_t kFrameData = PngChunkType("fdAT");

    // Data is the payload alone, while start and end bound the whole chunk (length, type, data and
    // CRC), so a frame can be cut out as a run of complete chunks.
    struct Chunk {
        std::uint32_t type;
        std::span<const std::uint8_t> data;
        std::size_t start; // of the whole chunk in the file
        std::size_t end;
        bool damaged = false; // its CRC does not match
    };

    // A chunk the picture can be shown without: its type's first letter is lower case. The
    // animation's chunks are named so too, but without them the frames are lost or wrong.
    bool Dispensable(std::uint32_t type)
    {
        // 0x20000000 is the case bit of the type's first byte, set for lower case. A damaged
        // dispensable chunk is skipped by run; any other damaged chunk ends the walk in nextChunk.
        return (type & 0x20000000U) != 0 && type != kAnimationControl && type != kFrameControl
            && type != kFrameData;
    }

    // Replaces any byte that is not an ASCII letter with '?', so a garbled type cannot put control
    // characters into an error text.
    std::string TypeName(std::uint32_t type)
    {
        std::string name;
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto c = static_cast<char>((type >> shift) & 0xff);
            name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '?';
        }
        return name;
    }

    // Checks no bounds; its only caller reads from a frame control already checked to be 26 bytes.
    std::uint16_t ReadBigEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
    {
        return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
    }

    bool ValidDepth(int colorType, int bitDepth)
    {
        switch (colorType) {
        case 0:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8
                || bitDepth == 16;
        case 3:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        case 2:
        case 4:
        case 6:
            return bitDepth == 8 || bitDepth == 16;
        default:
            return false;
        }
    }

    // Rounds to the nearest millisecond. For 7/30 s: (7000 + 15) / 30 = 233. For 1/0, read as
    // 1/100 s: (1000 + 50) / 100 = 10. The numerator is at most 65535, so numerator * 1000 fits in
    // an int.
    int DelayMs(std::uint16_t numerator, std::uint16_t denominator)
    {
        // A zero denominator means hundredths of a second.
        const int over = denominator == 0 ? 100 : denominator;
        return (numerator * 1000 + over / 2) / over;
    }

    class LayoutWalk
    {
    public:
        LayoutWalk(
            std::span<const std::uint8_t> bytes, const std::string& name, const PngFrameSink& sink)
            : bytes_(bytes)
            , name_(name)
            , sink_(sink)
        {
        }

        Result<PngLayout> run();

    private:
        // dataEnd stays 0 until the first data chunk is taken, which no chunk can cause by itself,
        // since the signature fills the first 8 bytes.
        struct PendingFrame {
            PngFrameControl control;
            bool takesFrameData = false; // fdAT, else the IDAT of the default image
            std::size_t dataStart = 0;
            std::size_t dataEnd = 0;
        };

        Result<Chunk> nextChunk();
        std::optional<Error> take(const Chunk& chunk);
        std::optional<Error> takeHeader(const Chunk& chunk);
        std::optional<Error> takeAnimationControl(const Chunk& chunk);
        std::optional<Error> takeFrameControl(const Chunk& chunk);
        std::optional<Error> takeImageData(const Chunk& chunk);
        std::optional<Error> takeFrameData(const Chunk& chunk);
        std::optional<Error> checkSequence(const Chunk& chunk);
        std::optional<Error> finishFrame();
        Error fail(const std::string& what) const
        {
            return Error { ErrorCode::ImageDamaged, name_ + ": " + what };
        }

        std::span<const std::uint8_t> bytes_;
        // References to the caller's objects; ReadPngLayout makes the walk a temporary, so they
        // outlive it.
        const std::string& name_;
        const PngFrameSink& sink_;
        PngLayout layout_;
        // Moved past a chunk only after the whole chunk is known to lie inside bytes_, so it never
        // exceeds bytes_.size().
        std::size_t position_ = sizeof kSignature;
        bool seenHeader_ = false;
        bool seenImageData_ = false;
        // Set by finishFrame when the sink returns false; run then returns at once, skipping its
        // end checks.
        bool stopped_ = false;
        // fcTL and fdAT chunks share this one count, starting at 0.
        std::uint32_t nextSequence_ = 0;
        int framesSeen_ = 0;
        // Empty between frames, and through an animation's default image when no frame control
        // precedes the IDAT.
        std::optional<PendingFrame> frame_;
    };

    Result<PngLayout> LayoutWalk::run()
    {
        if (bytes_.size() < sizeof kSignature
            || std::memcmp(bytes_.data(), kSignature, sizeof kSignature) != 0)
            return fail("not a PNG file: the signature is missing");
        for (;;) {
            const auto chunk = nextChunk();
            if (!chunk)
                return chunk.error();
            // A damaged ancillary chunk is dropped, as browsers do, and the picture shown.
            if (chunk.value().damaged)
                continue;
            if (auto problem = take(chunk.value()))
                return *problem;
            // A sink that asked to stop gets the layout as read so far; the image data and frame
            // count checks below are not run.
            if (stopped_)
                return layout_;
            if (chunk.value().type == kEnd)
                break;
        }
        if (!seenImageData_)
            return fail("the picture has no image data (IDAT)");
        if (layout_.animated && framesSeen_ != layout_.frameCount)
            return fail("the animation control says " + std::to_string(layout_.frameCount)
                + " frames, but " + std::to_string(framesSeen_) + " are present");
        return layout_;
    }

    Result<Chunk> LayoutWalk::nextChunk()
    {
        const std::size_t start = position_;
        // 12 bytes is the smallest chunk: 4 of length, 4 of type, 4 of CRC. Since position_ never
        // passes the end, the subtraction cannot wrap.
        if (bytes_.size() - start < 12)
            return fail("the file is truncated: it ends before the end chunk (IEND)");
        const std::uint32_t length = ReadBigEndian32(bytes_, start);
        const std::uint32_t type = ReadBigEndian32(bytes_, start + 4);
        if (length > kLongestChunk)
            return fail("chunk " + TypeName(type) + " claims " + std::to_string(length) + " bytes");
        // Compared by subtraction so a huge length cannot overflow. With 40 bytes left and a
        // claimed length of 30, 40 - 12 = 28 < 30 fails.
        if (bytes_.size() - start - 12 < length)
            return fail("the file is truncated inside chunk " + TypeName(type));
        const auto data = bytes_.subspan(start + 8, length);
        // zlib's CRC-32 over the type and the data, the length + 4 bytes from start + 4; the
        // stored CRC follows the data.
        const auto crc = crc32(crc32(0L, Z_NULL, 0), bytes_.data() + start + 4, length + 4);
        const bool damaged = crc != ReadBigEndian32(bytes_, start + 8 + length);
        if (damaged && !Dispensable(type))
            return fail("chunk " + TypeName(type) + " has a bad CRC");
        // For an IHDR at offset 8 with length 13, the next chunk starts at 8 + 12 + 13 = 33.
        position_ = start + 12 + length;
        // takeHeader sets seenHeader_, so this demands that the first chunk be IHDR.
        if (!seenHeader_ && type != kHeader)
            return fail("the header chunk (IHDR) does not come first");
        return Chunk { type, data, start, position_, damaged };
    }

    std::optional<Error> LayoutWalk::take(const Chunk& chunk)
    {
        // Unknown types fall to the default. PLTE and tRNS count only before the first IDAT. The
        // spans point into the caller's bytes, so the layout is valid only while those bytes live.
        switch (chunk.type) {
        case kHeader:
            return takeHeader(chunk);
        case kPalette:
            if (!seenImageData_)
                layout_.palette = chunk.data;
            return std::nullopt;
        case kTransparency:
            if (!seenImageData_) {
                layout_.transparency = chunk.data;
                layout_.hasTransparencyChunk = true;
            }
            return std::nullopt;
        case kGamma:
            layout_.hasGamma = true;
            return std::nullopt;
        case kIccProfile:
            layout_.hasIccProfile = true;
            return std::nullopt;
        case kAnimationControl:
            return takeAnimationControl(chunk);
        case kFrameControl:
            return takeFrameControl(chunk);
        case kImageData:
            return takeImageData(chunk);
        case kFrameData:
            return takeFrameData(chunk);
        // IEND closes the frame still pending, so the last frame reaches the sink and the count.
        case kEnd:
            return finishFrame();
        default:
            return std::nullopt;
        }
    }

    // Width and height sit at 0 and 4, then bit depth, colour type, compression, filter and
    // interlace method in bytes 8 to 12.
    std::optional<Error> LayoutWalk::takeHeader(const Chunk& chunk)
    {
        if (seenHeader_)
            return fail("the header chunk (IHDR) comes twice");
        seenHeader_ = true;
        if (chunk.data.size() != 13)
            return fail("the header chunk (IHDR) has " + std::to_string(chunk.data.size())
                + " bytes instead of 13");
        const std::uint32_t width = ReadBigEndian32(chunk.data, 0);
        const std::uint32_t height = ReadBigEndian32(chunk.data, 4);
        if (width == 0 || height == 0)
            return fail("the picture is " + std::to_string(width) + " x " + std::to_string(height)
                + " pixels");
        // Too large gives ImageRefused rather than ImageDamaged.
        if (auto problem = imageSizeProblem(width, height))
            return Error { ErrorCode::ImageRefused, name_ + ": " + *problem };
        layout_.width = static_cast<int>(width);
        layout_.height = static_cast<int>(height);
        layout_.bitDepth = chunk.data[8];
        layout_.colorType = chunk.data[9];
        layout_.interlaced = chunk.data[12] == 1;
        layout_.header = chunk.data;
        if (!ValidDepth(layout_.colorType, layout_.bitDepth))
            return fail("colour type " + std::to_string(layout_.colorType) + " with "
                + std::to_string(layout_.bitDepth) + " bits per sample is not a PNG format");
        // Compression and filter must be method 0, and interlace 0 (none) or 1 (Adam7).
        if (chunk.data[10] != 0 || chunk.data[11] != 0 || chunk.data[12] > 1)
            return fail("the header names an unknown compression, filter or interlace method");
        return std::nullopt;
    }

    std::optional<Error> LayoutWalk::takeAnimationControl(const Chunk& chunk)
    {
        // An animation control after the image data does not make an animation.
        if (seenImageData_ || layout_.animated)
            return std::nullopt;
        if (chunk.data.size() != 8)
            return fail("the animation control (acTL) has the wrong length");
        const std::uint32_t frames = ReadBigEndian32(chunk.data, 0);
        const std::uint32_t plays = ReadBigEndian32(chunk.data, 4);
        // A frame count must fit frameCount or the file is refused; a play count above INT_MAX is
        // clamped instead.
        if (frames == 0 || frames > INT_MAX)
            return fail("the animation control says " + std::to_string(frames) + " frames");
        layout_.animated = true;
        layout_.frameCount = static_cast<int>(frames);
        layout_.loopCount = plays > INT_MAX ? INT_MAX : static_cast<int>(plays);
        return std::nullopt;
    }

    // Each fcTL and fdAT starts with a 4-byte sequence number, which must run 0, 1, 2 and so on
    // over both kinds in file order; a gap, repeat or swap fails.
    std::optional<Error> LayoutWalk::checkSequence(const Chunk& chunk)
    {
        if (chunk.data.size() < 4)
            return fail("chunk " + TypeName(chunk.type) + " is too short");
        const std::uint32_t sequence = ReadBigEndian32(chunk.data, 0);
        if (sequence != nextSequence_)
            return fail("chunk " + TypeName(chunk.type) + " has sequence number "
                + std::to_string(sequence) + " where " + std::to_string(nextSequence_) + " is due");
        ++nextSequence_;
        return std::nullopt;
    }

    std::optional<Error> LayoutWalk::takeFrameControl(const Chunk& chunk)
    {
        if (!layout_.animated)
            return std::nullopt;
        // Closes the previous frame first; if its sink stopped the walk, this control is not read.
        if (auto problem = finishFrame(); problem || stopped_)
            return problem;
        if (chunk.data.size() != 26)
            return fail("the control of frame " + std::to_string(framesSeen_ + 1)
                + " (fcTL) has the wrong length");
        if (auto problem = checkSequence(chunk))
            return problem;
        const std::string frame = "frame " + std::to_string(framesSeen_ + 1);
        // Read into 64 bits so left + width cannot wrap: a frame 100 wide at left 4294967295 sums
        // past the canvas width and fails.
        const std::int64_t width = ReadBigEndian32(chunk.data, 4);
        const std::int64_t height = ReadBigEndian32(chunk.data, 8);
        const std::int64_t left = ReadBigEndian32(chunk.data, 12);
        const std::int64_t top = ReadBigEndian32(chunk.data, 16);
        if (width == 0 || height == 0 || left + width > layout_.width
            || top + height > layout_.height)
            return fail(frame + " (" + std::to_string(width) + " x " + std::to_string(height)
                + " at " + std::to_string(left) + ", " + std::to_string(top)
                + ") does not lie on the " + std::to_string(layout_.width) + " x "
                + std::to_string(layout_.height) + " canvas");
        const int dispose = chunk.data[24];
        const int blend = chunk.data[25];
        // This limits the casts below to the PngFrameControl enums' members.
        if (dispose > 2 || blend > 1)
            return fail(frame + " names an unknown dispose or blend operation");
        // A frame control before any IDAT makes the IDAT its data, so that frame must fill the
        // canvas exactly.
        if (!seenImageData_
            && (left != 0 || top != 0 || width != layout_.width || height != layout_.height))
            return fail(frame + " is the default image but does not cover the canvas");
        PendingFrame pending;
        pending.control = { static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
            static_cast<int>(height),
            DelayMs(ReadBigEndian16(chunk.data, 20), ReadBigEndian16(chunk.data, 22)),
            static_cast<PngFrameControl::Dispose>(dispose),
            static_cast<PngFrameControl::Blend>(blend) };
        pending.takesFrameData = seenImageData_;
        // The first frame being smaller than the canvas, or any frame disposing to background,
        // leaves transparent pixels on the composed canvas.
        if (pending.control.dispose == PngFrameControl::Dispose::Background
            || (framesSeen_ == 0 && (width != layout_.width || height != layout_.height)))
            layout_.framesLeaveCanvasBare = true;
        frame_ = pending;
        return std::nullopt;
    }

    // In a still picture the first IDAT opens the one frame covering the canvas. In an animation
    // an IDAT joins a pending frame only if a frame control came before it.
    std::optional<Error> LayoutWalk::takeImageData(const Chunk& chunk)
    {
        if (!seenImageData_) {
            seenImageData_ = true;
            if (!layout_.animated)
                frame_ = PendingFrame { { 0, 0, layout_.width, layout_.height }, false, 0, 0 };
        }
        if (!frame_ || frame_->takesFrameData)
            return std::nullopt; // the default image is not part of the animation
        // The first data chunk sets dataStart and each one moves dataEnd to its own end; chunks
        // between them that take ignores fall inside the range too.
        if (frame_->dataEnd == 0)
            frame_->dataStart = chunk.start;
        frame_->dataEnd = chunk.end;
        return std::nullopt;
    }

    std::optional<Error> LayoutWalk::takeFrameData(const Chunk& chunk)
    {
        if (!layout_.animated)
            return std::nullopt;
        // fdAT needs a pending frame opened after the IDAT.
        if (!frame_ || !frame_->takesFrameData)
            return fail("frame data (fdAT) comes without its frame control");
        if (auto problem = checkSequence(chunk))
            return problem;
        if (frame_->dataEnd == 0)
            frame_->dataStart = chunk.start;
        frame_->dataEnd = chunk.end;
        return std::nullopt;
    }

    std::optional<Error> LayoutWalk::finishFrame()
    {
        if (!frame_)
            return std::nullopt;
        const PendingFrame frame = *frame_;
        frame_.reset();
        if (frame.dataEnd == 0)
            return fail("frame " + std::to_string(framesSeen_ + 1) + " has no image data");
        // A still picture keeps frameCount at its default of 1, so its single frame passes.
        if (++framesSeen_ > layout_.frameCount)
            return fail("the animation control says " + std::to_string(layout_.frameCount)
                + " frames, but more are present");
        // The span runs from the start of the first data chunk to the end of the last, lengths and
        // CRCs included.
        if (sink_
            && !sink_(
                frame.control, bytes_.subspan(frame.dataStart, frame.dataEnd - frame.dataStart)))
            stopped_ = true;
        return std::nullopt;
    }

} // namespace

// Most significant byte first; checks no bounds, and each caller in this file checks the span's
// length first.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) << 24
        | static_cast<std::uint32_t>(bytes[at + 1]) << 16
        | static_cast<std::uint32_t>(bytes[at + 2]) << 8
        | static_cast<std::uint32_t>(bytes[at + 3]);
}

Result<PngLayout> ReadPngLayout(
    std::span<const std::uint8_t> bytes, const std::string& name, const PngFrameSink& sink)
{
    return LayoutWalk(bytes, name, sink).run();
}

void ForEachPngChunk(std::span<const std::uint8_t> chunks,
    const std::function<void(std::uint32_t type, std::span<const std::uint8_t> data)>& visit)
{
    std::size_t position = 0;
    // Stops quietly at the first chunk whose data runs past the end; the CRC bytes are stepped
    // over unread.
    while (chunks.size() - position >= 12) {
        const std::uint32_t length = ReadBigEndian32(chunks, position);
        if (chunks.size() - position - 12 < length)
            return;
        visit(ReadBigEndian32(chunks, position + 4), chunks.subspan(position + 8, length));
        position += 12 + std::size_t { length };
    }
}

} // namespace brindlecast::imaging
