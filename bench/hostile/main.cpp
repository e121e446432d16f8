// brindlecast-bench-hostile FOLDER: writes small files that make big pictures or many small
// changes on a big canvas, for bench/hostile_pictures.py to convert.
#include "PngFixture.h"
#include "WebpFixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace brindlecast::fixtures;
using Bytes = std::vector<std::uint8_t>;

void Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.filename().c_str(), bytes.size());
}

// Translucent gradients of 65536 colours: a 32-bit bitmap with alpha, yet a small file.
Bytes GradientPng(int width, int height)
{
    PngSamples picture { width, height, 6, 8, false, {}, {}, {} };
    picture.samples.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.samples.insert(picture.samples.end(),
                { std::uint16_t(x & 255), std::uint16_t(y & 255), 128,
                    std::uint16_t(64 + (x & 127)) });
    return EncodePng(picture);
}

Bytes Patch(int side, int step)
{
    Bytes rgba;
    for (int i = 0; i < side * side; ++i)
        rgba.insert(rgba.end(), { std::uint8_t(40 * step), std::uint8_t(200 - step), 90, 255 });
    return rgba;
}

// Two frames of 16 x 16 (one alone makes a still picture) on a canvas of `side` square: the file
// stays a few hundred bytes.
Bytes TinyWebpOnCanvas(int side)
{
    WebpAnimationEncoder encoder(16, 16, true);
    encoder.addFrame(Patch(16, 1), 100);
    encoder.addFrame(Patch(16, 2), 100);
    return WithWebpCanvas(encoder.finish(), side, side);
}

// `frames` frames, each moving a 2 x 2 patch in the top-left 64 x 64 pixels of the canvas.
Bytes MovingWebp(int side, int frames)
{
    WebpAnimationEncoder encoder(64, 64, true);
    for (int frame = 0; frame < frames; ++frame) {
        Bytes rgba(64 * 64 * 4, 0);
        const int x = 2 * (frame % 32), y = 2 * (frame / 32 % 32);
        for (int row = y; row < y + 2; ++row)
            for (int column = x; column < x + 2; ++column)
                std::copy_n(Patch(1, frame % 5).begin(), 4, rgba.begin() + (row * 64 + column) * 4);
        encoder.addFrame(rgba, 40);
    }
    return WithWebpCanvas(encoder.finish(), side, side);
}

// A transparent first frame of the whole canvas, then one-pixel frames walking along it.
Bytes PixelApng(int side, int frames)
{
    ApngPicture picture { side, side, 0, true, {} };
    ApngFrame first { 0, 0, side, side,
        Bytes(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 0) };
    picture.frames.push_back(std::move(first));
    for (int frame = 1; frame < frames; ++frame) {
        ApngFrame pixel { frame * 7 % side, frame * 13 % side, 1, 1, Patch(1, frame % 5) };
        pixel.delayNumerator = 4;
        pixel.delayDenominator = 100;
        picture.frames.push_back(std::move(pixel));
    }
    return EncodeApng(picture);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: brindlecast-bench-hostile FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Write(folder / "gradient-8192x8192.png", GradientPng(8192, 8192));
    Write(folder / "gradient-16384x4096.png", GradientPng(16384, 4096));
    Write(folder / "tiny-on-8192x8192.webp", TinyWebpOnCanvas(8192));
    Write(folder / "pixels-1000-on-4096.apng", PixelApng(4096, 1000));
    Write(folder / "pixels-1000-on-1024.apng", PixelApng(1024, 1000));
    Write(folder / "patch-500-on-4096.webp", MovingWebp(4096, 500));
    return 0;
}
