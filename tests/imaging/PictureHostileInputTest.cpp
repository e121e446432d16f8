/*
 * Checks that ReadPictureHeader and VisitPictureFrames refuse damaged, mislabelled and oversized
 * PNG, APNG and WebP files, and that each refusal gives an error starting with the file's path and
 * naming the cause. No frame may reach the callback before such a refusal. Faulty files are built
 * from small fixture pictures in a few ways: Rechunked rewrites chunk data and writes every chunk
 * back with a fresh CRC, so only the intended fault remains; other helpers cut the file, flip a
 * byte or spoil one CRC. Damage in ancillary chunks must be ignored, giving the same header alpha
 * and frames as the file without that chunk, while damage in critical or animation chunks refuses
 * the picture. WebP inputs come from the cwebp and img2webp tools run on fixture PNGs.
 */
#include "FileBytes.h"
#include "PictureReference.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "WebpFixture.h"
#include "imaging/PictureFrames.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace brindlecast::imaging
{
namespace
{

    using Bytes = std::vector<std::uint8_t>;

    // Reads the 4-byte big-endian value at `at`, as PNG stores chunk lengths and header fields;
    // the caller must keep `at + 3` within the bytes.
    std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at)
    {
        return static_cast<std::uint32_t>(
            bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    }

    // Writes `value` over the four bytes at `at`, most significant first, the inverse of
    // BigEndian32; the vector is not grown.
    void PutBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)]
                = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

    // The file with the data of its chunks changed by `change` (given the type and the how-manieth
    // chunk of that type, from 0), each written again with a correct CRC.
    Bytes Rechunked(const Bytes& png,
        const std::function<void(const std::string& type, int index, Bytes& data)>& change)
    {
        // The output starts with its own signature, and the walk starts at offset 8, past the
        // input's signature.
        Bytes out = fixtures::PngSignature();
        // Counts the chunks met so far of each type, so `change` gets 0 for the first IDAT, 1 for
        // the second, and so on.
        std::map<std::string, int> seen;
        // Each chunk has 12 bytes of framing (length, type, CRC) around its data; the walk stops
        // once fewer than 12 bytes remain, so a tail shorter than a chunk is dropped.
        for (std::size_t at = 8; at + 12 <= png.size();) {
            const std::uint32_t length = BigEndian32(png, at);
            const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                png.begin() + static_cast<std::ptrdiff_t>(at + 8));
            Bytes data(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
            // `seen[type]++` passes the count before this chunk and then raises it; `change` may
            // also resize the data.
            change(type, seen[type]++, data);
            // PngChunk builds the length and CRC again from the changed data, so the old CRC at
            // `at + 8 + length` is never copied and the only fault is the one `change` made.
            const Bytes chunk = fixtures::PngChunk(type.c_str(), data);
            out.insert(out.end(), chunk.begin(), chunk.end());
            // Steps over length, type, data and CRC using the length read from the input, not the
            // size of the changed data.
            at += 12 + length;
        }
        return out;
    }

    // A 6 x 4 RGBA picture (colour type 6, 8 bits, not interlaced) with every sample set to
    // `fill`: 6 * 4 pixels times 4 channels gives 96 samples.
    Bytes StillPng(std::uint16_t fill = 200)
    {
        fixtures::PngSamples picture { 6, 4, 6, 8, false, {}, {}, {} };
        picture.samples.assign(6 * 4 * 4, fill);
        return fixtures::EncodePng(picture);
    }

    // A 6 x 4 canvas with a full-canvas first frame and two 2 x 2 frames, the third at 4, 2, so
    // that moving it to 5 in x puts it past the right edge; each frame has one byte value for all
    // its samples.
    Bytes ThreeFrameApng()
    {
        fixtures::ApngPicture picture { 6, 4, 0, true, {} };
        picture.frames.push_back({ 0, 0, 6, 4, Bytes(6 * 4 * 4, 90) });
        picture.frames.push_back({ 1, 1, 2, 2, Bytes(2 * 2 * 4, 160) });
        picture.frames.push_back({ 4, 2, 2, 2, Bytes(2 * 2 * 4, 250) });
        return fixtures::EncodeApng(picture);
    }

    // The still PNG with the first two 4-byte fields of IHDR, width and height, replaced;
    // Rechunked recomputes the CRC, so only the size is wrong.
    Bytes WithHeaderSize(std::uint32_t width, std::uint32_t height)
    {
        return Rechunked(StillPng(), [&](const std::string& type, int, Bytes& data) {
            if (type == "IHDR") {
                PutBigEndian32(data, 0, width);
                PutBigEndian32(data, 4, height);
            }
        });
    }

    // Lets `change` edit the fcTL data of the three-frame animation; `frame` is the chunk's
    // position among the fcTL chunks, from 0.
    Bytes WithFrameControl(const std::function<void(int frame, Bytes& data)>& change)
    {
        return Rechunked(ThreeFrameApng(), [&](const std::string& type, int index, Bytes& data) {
            if (type == "fcTL")
                change(index, data);
        });
    }

    // The animation with the first 4-byte field of acTL, its frame count, set to `frames`, while
    // the three frames themselves stay.
    Bytes WithFrameCount(std::uint32_t frames)
    {
        return Rechunked(ThreeFrameApng(), [&](const std::string& type, int, Bytes& data) {
            if (type == "acTL")
                PutBigEndian32(data, 0, frames);
        });
    }

    // `bytes` is taken by value, so the caller's copy stays whole; resizing to a smaller size
    // drops the tail.
    Bytes Cut(Bytes bytes, std::size_t size)
    {
        bytes.resize(size);
        return bytes;
    }

    // XOR with 0x55 always changes the byte; `at` must lie within the bytes.
    Bytes Flipped(Bytes bytes, std::size_t at)
    {
        bytes[at] ^= 0x55;
        return bytes;
    }

    // One refused file; `name` sets the extension that the readers check the content against.
    struct RefusedCase {
        const char* label;
        const char* name;
        Bytes bytes;
        const char* message; // part of the error text
        bool headerReadable = false; // only decoding finds the fault
    };

    TEST(PictureHostileInput, DamagedAndHostileFilesAreRefusedWithTheFileAndTheCause)
    {
        testsupport::TempFolder folder;
        const std::string source = folder.file("source.png");
        const std::string second = folder.file("second.png");
        testsupport::writeFile(source, StillPng());
        testsupport::writeFile(second, StillPng(90));
        // The WebP inputs are made from two fixture PNGs with different fills, so the animation
        // has two distinct frames; RunTool throws when either tool fails.
        RunTool("cwebp -lossless '" + source + "' -o '" + folder.file("still.webp") + "'");
        RunTool("img2webp -lossless '" + source + "' '" + second + "' -o '"
            + folder.file("moving.webp") + "'");
        const Bytes stillWebp = testsupport::readFileBytes(folder / "still.webp");
        const Bytes movingWebp = testsupport::readFileBytes(folder / "moving.webp");
        const Bytes png = StillPng();
        const Bytes apng = ThreeFrameApng();

        // Worked sizes: 16385 x 2 breaks the 16384 width limit by itself, while 16384 x 4097 =
        // 67125248 pixels passes the width limit but exceeds 67108864 = 16384 x 4096. For the bad
        // CRC, the 8-byte signature and the 25-byte IHDR chunk (12 framing plus 13 data bytes) put
        // the next chunk at 33, so 33 + 10 is a byte inside its data. Cutting 12 bytes removes the
        // empty IEND chunk at the end.
        const RefusedCase cases[] = {
            { "empty", "a.png", {}, "the content is empty, not a PNG picture" },
            { "webp named png", "a.png", stillWebp,
                "the content is a WebP picture, not a PNG picture as its name says" },
            { "png named webp", "a.webp", png, "the content is a PNG picture, not a WebP picture" },
            { "gif named png", "a.png", { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0 },
                "the content is a GIF picture" },
            { "truncated png", "a.png", Cut(png, png.size() / 2), "truncated" },
            { "png without its end", "a.png", Cut(png, png.size() - 12), "truncated" },
            { "bad crc", "a.png", Flipped(png, 33 + 10), "chunk IDAT has a bad CRC" },
            { "too wide", "a.png", WithHeaderSize(16385, 2),
                "16385 x 2 pixels is wider than 16384" },
            { "too many pixels", "a.png", WithHeaderSize(16384, 4097),
                "is more than 67108864 pixels" },
            { "zero size", "a.png", WithHeaderSize(0, 4), "0 x 4 pixels" },
            { "damaged image data", "a.png",
                Rechunked(png,
                    [](const std::string& type, int, Bytes& data) {
                        // Keeps the first two IDAT bytes, the zlib stream header, and spoils the
                        // rest. The CRCs stay right and the header still reads, but inflating
                        // fails, which is why this is the one case marked headerReadable.
                        if (type == "IDAT")
                            std::fill(data.begin() + 2, data.end(), 0xff);
                    }),
                "cannot decode the PNG", true },
            { "frame off the canvas", "a.apng", WithFrameControl([](int frame, Bytes& data) {
                 // In fcTL data the x offset is the 4-byte field at 12; index 2 is the third
                 // frame, and the message counts frames from 1.
                 if (frame == 2)
                     PutBigEndian32(data, 12, 5); // 2 wide at 5 on a 6 wide canvas
             }),
                "frame 3 (2 x 2 at 5, 2) does not lie on the 6 x 4 canvas" },
            { "frame offset overflowing", "a.apng", WithFrameControl([](int frame, Bytes& data) {
                 // Sets the second frame's y offset, the field at 16, to the largest 32-bit value,
                 // so adding its height wraps in 32-bit arithmetic; the check must still find it
                 // off the canvas.
                 if (frame == 1)
                     PutBigEndian32(data, 16, 0xffffffff);
             }),
                "does not lie on the 6 x 4 canvas" },
            { "fewer frames than counted", "a.apng", WithFrameCount(4),
                "the animation control says 4 frames, but 3 are present" },
            { "more frames than counted", "a.apng", WithFrameCount(2),
                "the animation control says 2 frames, but more are present" },
            { "no frames counted", "a.apng", WithFrameCount(0),
                "the animation control says 0 frames" },
            { "sequence out of order", "a.apng", WithFrameControl([](int frame, Bytes& data) {
                 // The sequence number is the first fcTL field; the first fcTL takes 0, so the
                 // second frame's fcTL is due number 1.
                 if (frame == 1)
                     PutBigEndian32(data, 0, 7);
             }),
                "chunk fcTL has sequence number 7 where 1 is due" },
            { "unknown dispose operation", "a.apng", WithFrameControl([](int frame, Bytes& data) {
                 // Byte 24 of fcTL is the dispose operation, whose known values are 0 to 2, so 3
                 // is unknown.
                 if (frame == 1)
                     data[24] = 3;
             }),
                "frame 2 names an unknown dispose or blend operation" },
            { "truncated webp", "a.webp", Cut(movingWebp, movingWebp.size() - 20), "truncated" },
            { "webp canvas too wide", "a.webp", fixtures::WithWebpCanvas(movingWebp, 16385, 4),
                "wider than 16384 pixels" },
            { "webp frame off the canvas", "a.webp", fixtures::WithWebpCanvas(movingWebp, 3, 4),
                "a frame off the canvas" },
            { "not a picture", "a.webp", Bytes(64, 'x'), "no picture format known here" },
        };
        for (const RefusedCase& c : cases) {
            SCOPED_TRACE(c.label);
            const std::string path = folder.file(c.name);
            testsupport::writeFile(path, c.bytes);
            // Header reading must refuse the file by itself, except where the fault lies only in
            // the compressed data.
            const auto header = ReadPictureHeader(path);
            if (c.headerReadable) {
                EXPECT_TRUE(header.ok()) << header.error().detail;
            } else {
                ASSERT_FALSE(header.ok());
                // The cause may appear anywhere in the detail; rfind from 0 is a prefix test, so
                // the detail must start with the path and a colon.
                EXPECT_NE(header.error().detail.find(c.message), std::string::npos)
                    << header.error().detail;
                EXPECT_EQ(header.error().detail.rfind(path + ": ", 0), 0U) << header.error().detail;
            }
            int frames = 0;
            // Counts callbacks: any frame delivered before the error shows as a non-zero count.
            const auto visited = VisitPictureFrames(path, [&](const RgbaImage&, int) {
                ++frames;
                return true;
            });
            // Visiting must fail in every case, including those whose header reads.
            ASSERT_FALSE(visited.ok());
            EXPECT_NE(visited.error().detail.find(c.message), std::string::npos)
                << visited.error().detail;
            EXPECT_EQ(visited.error().detail.rfind(path + ": ", 0), 0U) << visited.error().detail;
            // The whole file is checked before any frame is shown.
            EXPECT_EQ(frames, 0);
        }
    }

    // The file with `chunk` put after its header chunk.
    Bytes WithChunkAfterHeader(Bytes png, const Bytes& chunk)
    {
        // The first chunk's length sits at offset 8; past the signature (8), that chunk's framing
        // (12) and its data lies the insertion point.
        const std::size_t afterHeader = 8 + 12 + BigEndian32(png, 8);
        png.insert(
            png.begin() + static_cast<std::ptrdiff_t>(afterHeader), chunk.begin(), chunk.end());
        return png;
    }

    // The file with the CRC of its `index`th chunk of `type` spoiled.
    Bytes WithBadCrc(Bytes png, const std::string& type, int index = 0)
    {
        // Walks chunk by chunk like Rechunked, but edits the copy in place.
        for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + BigEndian32(png, at)) {
            // Because of &&, `index--` runs only when the type matches, so it counts down over
            // chunks of that type alone, and the chunk where it reached 0 is spoiled.
            if (std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                    png.begin() + static_cast<std::ptrdiff_t>(at + 8))
                    == type
                && index-- == 0) {
                // The CRC follows the data, 8 plus the length from the chunk start; flipping its
                // first byte leaves the length and data intact.
                png[at + 8 + BigEndian32(png, at)] ^= 0x55;
                return png;
            }
        }
        // Throws so that a case naming a chunk the file lacks fails loudly instead of yielding an
        // undamaged file.
        throw std::logic_error("no chunk " + type);
    }

    // A 4 x 2 palette picture with two 3-byte palette entries, red then blue, in a checkerboard of
    // indices 0 and 1; `transparency` becomes its tRNS data.
    Bytes PalettePng(const Bytes& transparency)
    {
        fixtures::PngSamples picture { 4, 2, 3, 8, false, {}, { 255, 0, 0, 0, 0, 255 }, {} };
        picture.samples = { 0, 1, 0, 1, 1, 0, 1, 0 };
        picture.transparency = transparency;
        return fixtures::EncodePng(picture);
    }

    // The canvas pixels of each frame in order; an error adds a test failure but still returns
    // what was collected.
    std::vector<Bytes> FramesOf(const std::string& path)
    {
        std::vector<Bytes> frames;
        const auto visited = VisitPictureFrames(path, [&](const RgbaImage& canvas, int) {
            frames.push_back(canvas.pixels);
            return true;
        });
        EXPECT_TRUE(visited.ok()) << visited.error().detail;
        return frames;
    }

    TEST(PictureHostileInput, ADamagedAncillaryChunkIsDroppedAndThePictureShown)
    {
        testsupport::TempFolder folder;
        const Bytes png = StillPng();
        const Bytes apng = ThreeFrameApng();
        const struct {
            const char* label;
            Bytes damaged;
            Bytes shownAs; // the same file without the damaged chunk
        } cases[] = {
            { "text",
                WithBadCrc(
                    WithChunkAfterHeader(png, fixtures::PngChunk("tEXt", { 'a', 0, 'b' })), "tEXt"),
                png },
            { "gamma",
                WithBadCrc(
                    WithChunkAfterHeader(png, fixtures::PngChunk("gAMA", { 0, 0, 0xb1, 0x8f })),
                    "gAMA"),
                png },
            { "private chunk",
                WithBadCrc(WithChunkAfterHeader(png, fixtures::PngChunk("prVt", { 1, 2 })), "prVt"),
                png },
            // Browsers show the palette opaque.
            { "transparency", WithBadCrc(PalettePng({ 0, 128 }), "tRNS"), PalettePng({}) },
            { "text in an animation",
                WithBadCrc(
                    WithChunkAfterHeader(apng, fixtures::PngChunk("tEXt", { 'a', 0 })), "tEXt"),
                apng },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            // The same two names are rewritten for each case, and the .apng name is taken for
            // still PNG content too.
            const std::string damaged = folder.file("damaged.apng");
            const std::string clean = folder.file("clean.apng");
            testsupport::writeFile(damaged, c.damaged);
            testsupport::writeFile(clean, c.shownAs);
            const auto header = ReadPictureHeader(damaged);
            ASSERT_TRUE(header.ok()) << header.error().detail;
            // Alpha must match the file without the chunk, which matters for the damaged tRNS:
            // once it is dropped, the palette is opaque.
            EXPECT_EQ(header.value().hasAlpha, ReadPictureHeader(clean).value().hasAlpha);
            // Comparing the whole vectors also checks that the frame counts match.
            EXPECT_EQ(FramesOf(damaged), FramesOf(clean));
        }
    }

    TEST(PictureHostileInput, ADamagedCriticalOrAnimationChunkRefusesThePicture)
    {
        testsupport::TempFolder folder;
        // Damage to IHDR, PLTE or an animation chunk must refuse the picture at header reading
        // already, with the path, a colon and the cause as the whole detail; index 1 picks the
        // second fcTL and fdAT, past the first frame.
        const struct {
            const char* label;
            Bytes bytes;
            const char* message;
        } cases[] = {
            { "header", WithBadCrc(StillPng(), "IHDR"), "chunk IHDR has a bad CRC" },
            { "palette", WithBadCrc(PalettePng({}), "PLTE"), "chunk PLTE has a bad CRC" },
            { "animation control", WithBadCrc(ThreeFrameApng(), "acTL"),
                "chunk acTL has a bad CRC" },
            { "frame control", WithBadCrc(ThreeFrameApng(), "fcTL", 1),
                "chunk fcTL has a bad CRC" },
            { "frame data", WithBadCrc(ThreeFrameApng(), "fdAT", 1), "chunk fdAT has a bad CRC" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            const std::string path = folder.file("a.apng");
            testsupport::writeFile(path, c.bytes);
            const auto header = ReadPictureHeader(path);
            ASSERT_FALSE(header.ok());
            EXPECT_EQ(header.error().detail, path + ": " + c.message);
        }
    }

    // The extension decides the format family: a .gif name is refused whatever its content, and a
    // folder with a .png name fails when it is opened.
    TEST(PictureHostileInput, NamesOfOtherKindsAndFoldersAreRefused)
    {
        testsupport::TempFolder folder;
        testsupport::writeFile(folder / "picture.gif", StillPng());
        std::filesystem::create_directory(folder / "folder.png");
        const auto other = ReadPictureHeader(folder.file("picture.gif"));
        ASSERT_FALSE(other.ok());
        EXPECT_NE(other.error().detail.find("not a PNG (.png, .apng) or WebP (.webp) file name"),
            std::string::npos);
        const auto notAFile = VisitPictureFrames(
            folder.file("folder.png"), [](const RgbaImage&, int) { return true; });
        ASSERT_FALSE(notAFile.ok());
        EXPECT_NE(
            notAFile.error().detail.find("folder.png: cannot open the file"), std::string::npos)
            << notAFile.error().detail;
    }

} // namespace
} // namespace brindlecast::imaging
