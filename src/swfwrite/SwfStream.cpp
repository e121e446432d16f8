/*
 * Implements the writer's output stream. PutBits packs fields most significant bit first into a
 * pending byte and moves each full byte into the buffer, and the integer and tag puts are built on
 * it. Large blocks wait in a queue keyed by buffer position; AppendStream carries them over from
 * another stream, and WriteOut interleaves them with the buffer bytes.
 */
#include "swfwrite/SwfStream.h"

#include "swfwrite/ByteSink.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
namespace
{

    // A field of `width` bits holds `value` when the value, or for a negative value its magnitude,
    // is at most 2^width - 1. Computed in 64 bits so that every width up to 32 is meaningful.
    bool FitsField(U32 value, U32 width)
    {
        // Width 32 gives 2^32 - 1, so every 32-bit value passes; width 3 accepts 0..7 and -1..-7.
        const std::uint64_t largest = (std::uint64_t { 1 } << width) - 1;
        const auto asSigned = static_cast<S32>(value);
        return value <= largest
            || (asSigned < 0
                && -static_cast<std::int64_t>(asSigned) <= static_cast<std::int64_t>(largest));
    }

} // namespace

void SwfStream::PutBits(U32 value, U32 width)
{
    WRITER_CHECK(width <= 32 && FitsField(value, width),
        "( data <= (0x01<<size) - 1 ) || ( -(S32)(data) <= (0x01<<size) - 1 )");
    // Example on an empty byte: PutBits(5, 3) shifts by 29 then 24, setting pendingByte to
    // 10100000 and freeBits to 5; a following PutBits(1, 1) shifts by 31 then 27, adding 00010000.
    while (width > 0) {
        // The topmost freeBits of the remaining width bits land in the free low positions.
        const U32 shifted = (value << (32 - width)) >> (32 - freeBits);
        pendingByte = static_cast<U8>(pendingByte | (shifted & 0xFF));
        // A field wider than the free bits fills the byte; on the next pass the smaller width
        // shifts out the bits already placed.
        if (width > freeBits) {
            width -= freeBits;
            freeBits = 0;
        } else {
            freeBits -= width;
            width = 0;
        }
        if (freeBits == 0) {
            buffer.push_back(pendingByte);
            pendingByte = 0;
            freeBits = 8;
        }
    }
}

// The unused low bits stay zero, since pendingByte is cleared after each flush.
void SwfStream::PadToByte()
{
    if (freeBits != 8) {
        buffer.push_back(pendingByte);
        pendingByte = 0;
        freeBits = 8;
    }
}

void SwfStream::PutU8(U32 value)
{
    PutBits(value & 0xFF, 8);
}

// Low byte first: 0x1234 gives 34 12.
void SwfStream::PutU16(U32 value)
{
    PutU8(value);
    PutU8(value >> 8);
}

void SwfStream::PutU32(U32 value)
{
    PutU16(value);
    PutU16(value >> 16);
}

void SwfStream::AddLargeData(const U8* data, U32 length, bool deflated)
{
    // The position counts completed buffer bytes only, so the block is spliced in front of
    // whatever byte is completed next.
    largeData.push_back({ static_cast<U32>(buffer.size()), data, length, deflated });
}

void SwfStream::AppendStream(SwfStream& other)
{
    // Bytes go through the bit writer; on an aligned stream that is a plain copy.
    auto appendBytes = [this](const U8* first, const U8* last) {
        if (freeBits == 8) {
            buffer.insert(buffer.end(), first, last);
            return;
        }
        for (; first != last; ++first)
            PutBits(*first, 8);
    };
    const U8* source = other.buffer.data();
    U32 copied = 0;
    // Each block of other moves, in order, to this stream at its current buffer size, after the
    // bytes of other that came before it; other is left without blocks.
    while (!other.largeData.empty()) {
        const LargeData block = other.largeData.front();
        other.largeData.pop_front();
        if (block.position > copied) {
            appendBytes(source + copied, source + block.position);
            copied = block.position;
        }
        AddLargeData(block.data, block.length, block.deflated);
    }
    appendBytes(source + copied, source + other.buffer.size());
}

void SwfStream::PutTag(TagCode code, U32 length, SwfStream* body)
{
    // Players read these two with the long header whatever their length.
    const bool longForm
        = length > 62 || code == TagCode::DefineEditText || code == TagCode::DefineFont2;
    // The short form keeps the length in the low six bits, where 63 marks a long header, hence the
    // limit 62: code 12 with length 10 gives (12 << 6) | 10 = 0x030A, written 0A 03.
    PutTagHeader(code, length, longForm, body);
}

void SwfStream::PutLongTag(TagCode code, U32 length, SwfStream* body)
{
    PutTagHeader(code, length, true, body);
}

void SwfStream::PutTagHeader(TagCode code, U32 length, bool longForm, SwfStream* body)
{
    PutU16((static_cast<U32>(CodeNumber(code)) << 6) | (longForm ? 0x3F : length));
    if (longForm)
        PutU32(length);
    if (body != nullptr)
        AppendStream(*body);
}

U32 SwfStream::ByteSize() const
{
    U32 size = static_cast<U32>(buffer.size());
    for (const LargeData& block : largeData)
        size += block.length;
    return size;
}

bool SwfStream::WriteOut(ByteSink& sink)
{
    U32 written = 0;
    bool ok = true;
    while (!largeData.empty()) {
        const LargeData block = largeData.front();
        largeData.pop_front();
        // Positions come from the growing buffer size, so blocks arrive in nondecreasing order.
        WRITER_CHECK(block.position >= written, "currentDataPosition >= currentStreamPos");
        if (block.position > written)
            ok = ok && sink.Write(buffer.data() + written, block.position - written);
        WRITER_CHECK(block.length > 0, "currentDataSize > 0");
        ok = ok
            && (block.deflated ? sink.WriteDeflated(block.data, block.length)
                               : sink.Write(block.data, block.length));
        written = block.position;
    }
    if (buffer.size() > written)
        ok = ok && sink.Write(buffer.data() + written, buffer.size() - written);
    return ok;
}

U32 SwfStream::BitsNeeded(U32 magnitude, U16 signBit)
{
    if (magnitude == 0)
        return signBit;
    // i ends as the bit length of magnitude: 5 gives 3 and 100 gives 7; past bit 31 x wraps to 0,
    // which never exceeds magnitude, so the i == 33 stop ends the loop.
    U32 i = 1;
    U32 x = 1;
    for (;;) {
        x <<= 1;
        if (x > magnitude)
            break;
        ++i;
        if (i == 33)
            break;
    }
    WRITER_CHECK(signBit + i <= 32, "sign + i <= 32");
    return signBit + i;
}

S32 SwfStream::MaxAbs(S32 a, S32 b, S32 c, S32 d)
{
    // Magnitudes wrap like two's-complement abs(): the magnitude of -2^31 compares as negative.
    auto magnitude = [](S32 v) {
        return static_cast<S32>(v < 0 ? 0u - static_cast<U32>(v) : static_cast<U32>(v));
    };
    S32 largest = magnitude(a);
    for (S32 v : { b, c, d }) {
        if (magnitude(v) > largest)
            largest = magnitude(v);
    }
    return largest;
}

} // namespace brindlecast
