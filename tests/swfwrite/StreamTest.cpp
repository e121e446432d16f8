/*
 * Checks SwfStream's writing primitives: bit fields packed high bit first, little-endian integers,
 * padding and tag headers. It also checks large data blocks, which are registered at a byte
 * position and spliced into the output there. Further tests cover AppendStream, which moves a
 * source's blocks to their new offset and shifts bytes onto pending bits, and the width helpers
 * that size signed bit groups.
 */
#include "ByteVectors.h"
#include "swfwrite/SwfStream.h"

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// A body of n bytes 00, 01, 02, ...
SwfStream Body(U32 n)
{
    // PutU8 keeps only the low byte of i, so a body longer than 256 bytes would wrap.
    SwfStream body;
    for (U32 i = 0; i < n; ++i)
        body.PutU8(i);
    return body;
}

Bytes Counting(U32 n)
{
    Bytes bytes(n);
    for (U32 i = 0; i < n; ++i)
        bytes[i] = static_cast<U8>(i);
    return bytes;
}

const U8 kBlock[] = { 0xAA, 0xBB, 0xCC };

} // namespace

TEST(SwfStream, BitAndByteFields)
{
    CheckVectors({
        { "3-bit 5 and 1-bit 1, padded",
            [](auto& s) {
                // The bits 101 and then 1 fill the top four bits, and padding zeroes the rest:
                // 1011 0000 is B0.
                s.PutBits(5, 3);
                s.PutBits(1, 1);
                s.PadToByte();
            },
            hexBytes("B0") },
        { "-1 in 4 bits then 0 in 4 bits",
            [](auto& s) {
                s.PutBits(static_cast<U32>(-1), 4);
                s.PutBits(0, 4);
            },
            hexBytes("F0") },
        { "16-bit field straddling three bytes, high bits first",
            [](auto& s) {
                // 001 followed by 1010 1011 1100 1101 and five padding zeros is 0011 0101 0111
                // 1001 1010 0000, which is 35 79 A0.
                s.PutBits(1, 3);
                s.PutBits(0xABCD, 16);
                s.PadToByte();
            },
            hexBytes("35 79 A0") },
        { "padding an aligned stream adds nothing",
            [](auto& s) {
                s.PutU8(7);
                s.PadToByte();
            },
            hexBytes("07") },
        { "U16 little-endian", [](auto& s) { s.PutU16(0x1234); }, hexBytes("34 12") },
        { "U32 little-endian", [](auto& s) { s.PutU32(0x01020304); }, hexBytes("04 03 02 01") },
        { "U8 keeps the low byte", [](auto& s) { s.PutU8(300); }, hexBytes("2C") },
    });
}

TEST(SwfStream, PendingBitsAreNotCountedUntilPadded)
{
    SwfStream stream;
    stream.PutBits(5, 3);
    stream.PutBits(1, 1);
    // ByteSize counts only whole bytes, so four pending bits count for nothing until the stream is
    // padded.
    EXPECT_EQ(stream.ByteSize(), 0u);
    stream.PadToByte();
    EXPECT_EQ(stream.ByteSize(), 1u);
}

TEST(SwfStream, TagHeaders)
{
    // A short header is the code shifted left six bits plus the length. ShowFrame gives 1 << 6 =
    // 0x40, and a 62-byte DefineShape body gives 0x80 + 62 = 0xBE. A length field of 63 marks the
    // long form, which adds a 32-bit length.
    CheckVectors({
        { "show frame", [](auto& s) { s.PutTag(TagCode::ShowFrame, 0, nullptr); },
            hexBytes("40 00") },
        { "end", [](auto& s) { s.PutTag(TagCode::End, 0, nullptr); }, hexBytes("00 00") },
        { "62-byte body keeps the short header",
            [](auto& s) {
                SwfStream body = Body(62);
                s.PutTag(TagCode::DefineShape, body.ByteSize(), &body);
            },
            concat({ hexBytes("BE 00"), Counting(62) }) },
        { "63-byte body gets the long header",
            [](auto& s) {
                SwfStream body = Body(63);
                s.PutTag(TagCode::DefineShape, body.ByteSize(), &body);
            },
            concat({ hexBytes("BF 00 3F 00 00 00"), Counting(63) }) },
        { "code 37 is always long",
            [](auto& s) {
                SwfStream body = Body(3);
                s.PutTag(TagCode::DefineEditText, 3, &body);
            },
            hexBytes("7F 09 03 00 00 00 00 01 02") },
        { "code 48 is always long",
            [](auto& s) {
                SwfStream body = Body(3);
                s.PutTag(TagCode::DefineFont2, 3, &body);
            },
            hexBytes("3F 0C 03 00 00 00 00 01 02") },
    });
}

TEST(SwfStream, LargeDataIsSplicedWhereItWasRegistered)
{
    CheckVectors({
        { "block before any byte",
            [](auto& s) {
                // A block's position is the byte offset at the moment it is added, so here it
                // leads the output.
                s.AddLargeData(kBlock, 3);
                s.PutU8(1);
                s.PutU8(2);
            },
            hexBytes("AA BB CC 01 02") },
        { "block after every byte",
            [](auto& s) {
                s.PutU8(1);
                s.PutU8(2);
                s.AddLargeData(kBlock, 3);
            },
            hexBytes("01 02 AA BB CC") },
        { "blocks at one position keep their order",
            [](auto& s) {
                s.PutU8(1);
                s.AddLargeData(kBlock + 2, 1);
                s.AddLargeData(kBlock, 2);
                s.PutU8(2);
            },
            hexBytes("01 CC AA BB 02") },
    });
}

TEST(SwfStream, AppendStreamMovesBlocksToTheirNewPosition)
{
    SwfStream source;
    source.PutU8(0xA);
    source.PutU8(0xB);
    source.AddLargeData(kBlock, 3);
    source.PutU8(0xC);

    SwfStream target = Body(10);
    target.AppendStream(source);

    // The target size of 16 is its own 10 bytes, the source's 3 bytes and the 3-byte block.
    EXPECT_EQ(target.ByteSize(), 16u);
    EXPECT_EQ(source.ByteSize(), 3u) << "the source keeps its bytes but no longer its block";
    EXPECT_TRUE(sameBytes(Contents(target),
        concat({ Counting(10), hexBytes("0A 0B"), hexBytes("AA BB CC"), hexBytes("0C") })));
    EXPECT_TRUE(sameBytes(Contents(source), hexBytes("0A 0B 0C")));
}

TEST(SwfStream, AppendStreamOntoPendingBitsShiftsTheBytes)
{
    SwfStream source;
    source.PutU8(0xFF);
    source.PutU8(0x01);
    SwfStream target;
    // One pending bit shifts every appended byte. The bits 1, 1111 1111 and 0000 0001, plus
    // padding, give 1111 1111 1000 0000 1000 0000.
    target.PutBits(1, 1);
    target.AppendStream(source);
    target.PadToByte();
    EXPECT_TRUE(sameBytes(Contents(target), hexBytes("FF 80 80")));
}

TEST(SwfStream, BitsNeeded)
{
    struct Case {
        U32 magnitude;
        U16 signBit;
        U32 want;
    };
    // Each case pairs a magnitude with whether a sign bit is added. 256 needs 9 bits plus the
    // sign, for 10. Zero needs no bits when unsigned but one bit with a sign.
    const Case cases[] = {
        { 0, 1, 1 },
        { 1, 1, 2 },
        { 255, 1, 9 },
        { 256, 1, 10 },
        { 0, 0, 0 },
        { 1, 0, 1 },
        { 3, 0, 2 },
        { 4, 0, 3 },
        { 0x7FFFFFFF, 0, 31 },
        { 0x7FFFFFFF, 1, 32 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwfStream::BitsNeeded(c.magnitude, c.signBit), c.want)
            << "magnitude " << c.magnitude << ", sign bit " << c.signBit;
    }
}

TEST(SwfStream, SignedGroupWidthCountsTheLargestMagnitudePlusSign)
{
    EXPECT_EQ(SwfStream::MaxAbs(3, -256, 100, 0), 256);
    // -256 would fit 9 bits, but the group is sized by its magnitude plus a sign bit.
    EXPECT_EQ(SwfStream::SignedBits(-256, 0), 10u);
    // Even zero is given a sign bit.
    EXPECT_EQ(SwfStream::SignedBits(0, 0), 1u);
}
