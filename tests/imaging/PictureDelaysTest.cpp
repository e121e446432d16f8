// The frames' delays read from a picture's chunks, without decoding, must be those the decoding
// visit gives, or exact timing would choose its rate from other delays than the movie shows.
#include "FileBytes.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "WebpFixture.h"
#include "imaging/PictureFrames.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    std::vector<std::uint8_t> Shade(int width, int height, int step)
    {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < width * height; ++i)
            rgba.insert(rgba.end(),
                { std::uint8_t(40 * step + i), std::uint8_t(200 - 30 * step), 90, 255 });
        return rgba;
    }

    // Frames of 3/100 s, 0/0 (taken as hundredths) and 1/3 s; the hidden default image of the
    // second is no frame.
    std::vector<std::uint8_t> Apng(bool firstFrameIsDefaultImage)
    {
        fixtures::ApngPicture picture { 4, 3, 0, firstFrameIsDefaultImage, {} };
        const std::uint16_t times[][2] = { { 3, 100 }, { 0, 0 }, { 1, 3 } };
        for (int step = 0; step < 3; ++step)
            picture.frames.push_back(
                { 0, 0, 4, 3, Shade(4, 3, step), times[step][0], times[step][1], 0, 0 });
        return fixtures::EncodeApng(picture);
    }

    std::vector<std::uint8_t> AnimatedWebp(bool lossless)
    {
        fixtures::WebpAnimationEncoder encoder(6, 4, lossless);
        for (const int delayMs : { 40, 70, 100 })
            encoder.addFrame(Shade(6, 4, delayMs / 30), delayMs);
        return encoder.finish();
    }

    // Frames that each stay the longest time a WebP frame can: their timestamps pass 2^31 ms
    // at the 129th. libwebp's encoder counts time in an int, so the durations are written into
    // the frame chunks (24 bits, little-endian, at byte 12 of their data) afterwards.
    constexpr int kLongestWebpDuration = 0xFFFFFF;
    constexpr int kLongFrames = 130;

    std::vector<std::uint8_t> LongestDurationsWebp()
    {
        fixtures::WebpAnimationEncoder encoder(2, 2, true);
        for (int step = 0; step < kLongFrames; ++step)
            encoder.addFrame(Shade(2, 2, step), 10);
        std::vector<std::uint8_t> webp = encoder.finish();
        for (std::size_t at = 12; at + 8 <= webp.size();) {
            const std::size_t size = webp[at + 4] | webp[at + 5] << 8 | webp[at + 6] << 16
                | std::size_t { webp[at + 7] } << 24;
            if (std::equal(webp.begin() + static_cast<std::ptrdiff_t>(at),
                    webp.begin() + static_cast<std::ptrdiff_t>(at + 4), "ANMF"))
                std::fill_n(webp.begin() + static_cast<std::ptrdiff_t>(at + 8 + 12), 3, 0xFF);
            at += 8 + size + size % 2;
        }
        return webp;
    }

    std::vector<int> VisitedDelays(const std::string& path)
    {
        std::vector<int> delays;
        const auto read = VisitPictureFrames(path, [&](const RgbaImage&, int delayMs) {
            delays.push_back(delayMs);
            return true;
        });
        EXPECT_TRUE(read.ok()) << read.error().detail;
        return delays;
    }

    TEST(PictureDelays, ReadWithoutDecodingAsTheFramesShowThem)
    {
        const struct {
            const char* name;
            std::function<std::vector<std::uint8_t>()> bytes;
            std::vector<int> delays;
        } cases[] = {
            { "still.png",
                [] {
                    return fixtures::EncodePng({ 2, 2, 0, 8, false, { 1, 2, 3, 4 } });
                },
                { 0 } },
            { "still.webp", [] { return fixtures::EncodeWebp(2, 2, Shade(2, 2, 0), true); },
                { 0 } },
            { "spin.png", [] { return Apng(true); }, { 30, 0, 333 } },
            { "hidden.apng", [] { return Apng(false); }, { 30, 0, 333 } },
            { "lossless.webp", [] { return AnimatedWebp(true); }, { 40, 70, 100 } },
            { "lossy.webp", [] { return AnimatedWebp(false); }, { 40, 70, 100 } },
            { "longest.webp", LongestDurationsWebp,
                std::vector<int>(kLongFrames, kLongestWebpDuration) },
        };
        testsupport::TempFolder folder;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string path = folder.file(c.name);
            testsupport::writeFile(path, c.bytes());
            EXPECT_EQ(ReadPictureFrameDelays(path), c.delays);
            EXPECT_EQ(VisitedDelays(path), c.delays);
        }
    }

    // A damaged file has no delays: the conversion reports it when it reads it.
    TEST(PictureDelays, ADamagedFileHasNone)
    {
        testsupport::TempFolder folder;
        std::vector<std::uint8_t> apng = Apng(true);
        apng.resize(apng.size() - 20);
        const std::vector<std::uint8_t> webp = AnimatedWebp(true);
        const std::string truncatedPng = folder.file("cut.png");
        const std::string truncatedWebp = folder.file("cut.webp");
        testsupport::writeFile(truncatedPng, apng);
        testsupport::writeFile(
            truncatedWebp, std::vector<std::uint8_t>(webp.begin(), webp.begin() + 40));
        for (const std::string& path : { truncatedPng, truncatedWebp, folder.file("missing.webp") })
            EXPECT_EQ(ReadPictureFrameDelays(path), std::vector<int> {}) << path;
    }

} // namespace
} // namespace brindlecast::imaging
