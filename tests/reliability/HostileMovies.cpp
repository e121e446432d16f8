/*
 * Builds SWF tags byte by byte for the hostile test movies. A BitWriter packs fields from the most
 * significant bit down and pads to a whole byte before any byte-sized field, and tag wraps each
 * finished body in a long-form header. shape, button, place, showFrame and unknownTag each return
 * one complete tag. movie puts them after a stage header, adds the end tag and compresses
 * everything after the first eight bytes with zlib. Each builder uses its own writer, so calls
 * share no state.
 */
#include "HostileMovies.h"

#include "FileBytes.h"

#include <bit>
#include <stdexcept>
#include <zlib.h>

namespace brindlecast::reliability::hostile
{
namespace
{

    // Bits from the most significant down, as SWF records store them.
    class BitWriter
    {
    public:
        void bits(std::uint32_t value, int count)
        {
            for (int i = count - 1; i >= 0; --i) {
                // Shifts the new bit in at the bottom, so the first bit written ends up as the
                // byte's top bit once eight have been collected.
                pending_ = static_cast<std::uint8_t>(pending_ << 1 | ((value >> i) & 1));
                if (++used_ == 8)
                    flush();
            }
        }
        // Negative values rely on two's complement: the low `count` bits of the cast are the
        // signed field, so -20 in 6 bits is written as 101100.
        void signedBits(int value, int count) { bits(static_cast<std::uint32_t>(value), count); }
        void u8(std::uint8_t value)
        {
            align();
            bytes_.push_back(value);
        }
        void u16(std::uint16_t value)
        {
            u8(static_cast<std::uint8_t>(value));
            u8(static_cast<std::uint8_t>(value >> 8));
        }
        // 5-bit field size 16, then xmin, xmax, ymin and ymax in twips.
        void rect(int width, int height)
        {
            bits(16, 5);
            for (const int value : { 0, width, 0, height })
                signedBits(value, 16);
            align();
        }
        // Pads a trailing partial byte with zero bits so that no bits are lost.
        Bytes take()
        {
            align();
            return std::move(bytes_);
        }

    private:
        void align()
        {
            while (used_ != 0)
                bits(0, 1);
        }
        void flush()
        {
            bytes_.push_back(pending_);
            pending_ = 0;
            used_ = 0;
        }

        Bytes bytes_;
        std::uint8_t pending_ = 0;
        int used_ = 0;
    };

    Bytes tag(std::uint16_t code, const Bytes& body)
    {
        BitWriter header;
        // The length bits all set (0x3F) mark the long form, which is used for every tag, even
        // empty ones; a 32-bit length then follows as two little-endian halves.
        header.u16(static_cast<std::uint16_t>(code << 6 | 0x3F));
        header.u16(static_cast<std::uint16_t>(body.size()));
        header.u16(static_cast<std::uint16_t>(body.size() >> 16));
        Bytes bytes = header.take();
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }

    void append(Bytes& to, const Bytes& bytes)
    {
        to.insert(to.end(), bytes.begin(), bytes.end());
    }

} // namespace

Bytes shape(std::uint16_t id, std::uint32_t edges, int delta, std::uint16_t lineWidth, Path path)
{
    BitWriter body;
    body.u16(id);
    body.rect(2000, 2000);
    const bool filled = lineWidth == 0;
    body.u8(filled ? 1 : 0); // fill styles: solid red
    if (filled)
        for (const std::uint8_t byte : { 0x00, 0xFF, 0x00, 0x00 })
            body.u8(byte);
    body.u8(filled ? 0 : 1); // line styles: black
    if (!filled) {
        body.u16(lineWidth);
        for (int i = 0; i < 3; ++i)
            body.u8(0);
    }
    // Four bits each for the fill and line index fields; only the style in use gets one bit, since
    // its index 1 fits.
    body.bits(filled ? 1 : 0, 4);
    body.bits(filled ? 0 : 1, 4);
    // Move to the origin and take the style.
    body.bits(0, 1);
    // Flags in order new styles, line style, fill style 1, fill style 0, move to: 0x05 selects
    // fill 1 and move, 0x09 selects line and move.
    body.bits(filled ? 0x05 : 0x09, 5);
    // A move field of one bit, then dx and dy as single 0 bits, then style index 1.
    body.bits(1, 5);
    body.bits(0, 2);
    body.bits(1, 1);
    // Magnitude bits plus a sign bit, at least 2: delta 20 has a bit width of 5, so 6 bits, stored
    // below as 6 - 2 = 4.
    const int deltaBits = std::max(2, int(std::bit_width(unsigned(delta))) + 1);
    static constexpr int kDiamond[4][2] = { { 1, 1 }, { 1, -1 }, { -1, -1 }, { -1, 1 } };
    for (std::uint32_t i = 0; i < edges; ++i) {
        // Zigzag uses only the first two steps, (1,1) then (1,-1), so x grows by `delta` every
        // edge; Diamonds closes a loop every four edges.
        const int* step = kDiamond[path == Path::Diamonds ? i % 4 : i % 2];
        body.bits(0b11, 2); // straight edge
        body.bits(static_cast<std::uint32_t>(deltaBits - 2), 4);
        body.bits(1, 1); // both deltas
        body.signedBits(step[0] * delta, deltaBits);
        body.signedBits(step[1] * delta, deltaBits);
    }
    // A non-edge record with all five flags clear ends the shape.
    body.bits(0, 6); // end
    return tag(2, body.take());
}

Bytes button(std::uint16_t id, std::uint16_t child, int records)
{
    BitWriter body;
    body.u16(id);
    body.u8(0);
    body.u16(0); // no actions
    for (int i = 0; i < records; ++i) {
        body.u8(0x01); // up state
        body.u16(child);
        // Every record uses depth 1, so all the copies share one layer.
        body.u16(1);
        // With all matrix flags clear, the aligned matrix is this single zero byte.
        body.u8(0); // identity matrix
        body.u8(0); // no colour transform
    }
    body.u8(0);
    return tag(34, body.take());
}

Bytes place(std::uint16_t id, std::uint16_t depth)
{
    BitWriter body;
    // 0x06 sets the has-matrix and has-character flags; the zero byte after the id is an empty
    // matrix.
    body.u8(0x06); // a character and a matrix
    body.u16(depth);
    body.u16(id);
    body.u8(0);
    return tag(26, body.take());
}

Bytes showFrame()
{
    return tag(1, {});
}

Bytes unknownTag()
{
    return tag(14, {}); // DefineSound, which no player here plays
}

Bytes movie(const std::vector<Bytes>& tags, std::uint16_t frames)
{
    BitWriter header;
    header.rect(2000, 2000);
    // Frame rate in 8.8 fixed point: 12 frames a second.
    header.u16(12 << 8);
    header.u16(frames);
    Bytes body = header.take();
    for (const Bytes& bytes : tags)
        append(body, bytes);
    // Tag code 0 with length 0: the end tag.
    append(body, { 0, 0 });

    // The header's length counts the uncompressed file: body plus the 8 bytes of signature,
    // version and length.
    const auto length = static_cast<std::uint32_t>(body.size() + 8);
    Bytes file = { 'C', 'W', 'S', 6 };
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    // compress2 lowers `size` to the bytes it actually wrote, and only those are copied below.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, body.data(), static_cast<uLong>(body.size()), 9)
        != Z_OK)
        throw std::runtime_error("compress2 failed");
    file.insert(file.end(), compressed.begin(), compressed.begin() + static_cast<long>(size));
    return file;
}

std::string write(const std::filesystem::path& path, const Bytes& bytes)
{
    testsupport::writeFile(path, bytes);
    return path.string();
}

} // namespace brindlecast::reliability::hostile
