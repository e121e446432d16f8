/*
 * Writes every benchmark set in a fixed order. Generate runs a table of steps, each calling one
 * set writer, and stops at the first non-empty failure message. Only when all steps succeed does
 * WriteListing publish sets.txt. Each set writer first calls SetFolder, which wipes and recreates
 * the set's folder and appends a "set<TAB>description" line to listing_, so the listing follows
 * step order. Each file's seed comes from FileSeed, which mixes only the generator seed, the set
 * name and the file number, so a set's files do not depend on which sets ran before it. The
 * painters make the pixels and the CorpusWriters functions encode and store them.
 */
#include "CorpusGenerator.h"

#include "AnimationPainter.h"
#include "CorpusRandom.h"
#include "CorpusWriters.h"
#include "PhotoPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <system_error>

namespace brindlecast::bench
{

namespace
{

    // Every JPEG set uses this size, and the description written by Photos matches it.
    constexpr int kPhotoWidth = 1024;
    constexpr int kPhotoHeight = 768;

    // The number is zero-padded to three digits, so ("anim", 7, ".gif") gives "anim-007.gif".
    // Numbers above 999 simply take more digits, and snprintf cuts off any name longer than 63
    // characters.
    std::string Numbered(const std::string& stem, int number, const char* extension)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%03d%s", stem.c_str(), number, extension);
        return name;
    }

    // Only a count of exactly 1 takes the singular: Counted(1, "PNG", "PNGs") is "1 PNG", while 0
    // and 20 give "0 PNGs" and "20 PNGs".
    std::string Counted(int count, const char* one, const char* many)
    {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    }

    // A painted animation frame as RGBA pixels; the transparent index, when the painter has it,
    // is fully transparent.
    void PaintRgba(const AnimationPainter& painter, int frame, std::vector<std::uint8_t>& indices,
        std::vector<std::uint8_t>& rgba)
    {
        painter.Paint(frame, indices);
        // Four output bytes per index, so the RGBA size follows whatever length Paint leaves in
        // `indices`, which the caller reuses across frames.
        rgba.resize(indices.size() * 4);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const fixtures::FixtureRgb colour = painter.Palette()[indices[i]];
            // Any pixel holding kTransparentIndex gets alpha 0, whatever the painter was built
            // with; every other pixel is opaque.
            const bool clear = indices[i] == AnimationPainter::kTransparentIndex;
            rgba[4 * i] = colour.red;
            rgba[4 * i + 1] = colour.green;
            rgba[4 * i + 2] = colour.blue;
            rgba[4 * i + 3] = clear ? 0 : 255;
        }
    }

    // A photo cut out as a soft-edged ellipse: opaque inside, a fading rim of translucent
    // pixels, transparent corners, as a picture with a feathered mask.
    fixtures::PngSamples PhotoCutOut(int width, int height, std::uint64_t seed)
    {
        std::vector<std::uint8_t> rgb;
        // Paint(3, ...) gives interleaved RGB, three bytes a pixel in row-major order, which the
        // loop below reads by `at`.
        PhotoPainter(width, height, seed).Paint(3, rgb);
        // The 6 and 8 match the PNG colour type for RGB with alpha and a depth of 8 bits, which
        // fits the four samples a pixel appended below.
        fixtures::PngSamples png { width, height, 6, 8, false, {}, {}, {} };
        png.samples.reserve(rgb.size() / 3 * 4);
        constexpr double kRim = 0.12;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // dx and dy are scaled so that the ellipse with radii 0.48·width and 0.48·height
                // has distance 1. fade is then ≥1 inside distance 0.88, reaching 0 at the ellipse
                // edge. For example, distance 0.94 gives fade 0.5 and alpha lround(127.5) = 128. A
                // corner pixel such as x = 0 already has |dx| ≈ 1.04, so corners get alpha 0.
                const double dx = (x - width / 2.0) / (width * 0.48);
                const double dy = (y - height / 2.0) / (height * 0.48);
                const double fade = (1.0 - std::sqrt(dx * dx + dy * dy)) / kRim;
                // The row index is widened to size_t before multiplying, so large pictures cannot
                // overflow int.
                const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
                png.samples.insert(png.samples.end(), { rgb[at], rgb[at + 1], rgb[at + 2] });
                png.samples.push_back(
                    static_cast<std::uint16_t>(std::lround(255 * std::clamp(fade, 0.0, 1.0))));
            }
        }
        return png;
    }

    // A drawing of 256 colours with a transparent hole: a palette PNG with a tRNS chunk.
    fixtures::PngSamples PaletteDrawing(int width, int height, std::uint64_t seed)
    {
        // The last argument asks for a transparent index, which the tRNS table below makes fully
        // clear.
        const AnimationPainter painter(width, height, seed, true);
        std::vector<std::uint8_t> indices;
        painter.Paint(0, indices);
        // One sample per pixel: each palette index is widened from a byte to uint16.
        fixtures::PngSamples png { width, height, 3, 8, false,
            std::vector<std::uint16_t>(indices.begin(), indices.end()), {}, {} };
        // The 256-entry palette is flattened to RGB triples, 768 bytes in all.
        for (const fixtures::FixtureRgb& colour : painter.Palette())
            png.palette.insert(png.palette.end(), { colour.red, colour.green, colour.blue });
        // The tRNS table has one alpha for each of the 256 entries. All are opaque except
        // kTransparentIndex.
        png.transparency.assign(256, 255);
        png.transparency[AnimationPainter::kTransparentIndex] = 0;
        return png;
    }

} // namespace

// Only stores the folder and seed; nothing touches the filesystem until Generate.
CorpusGenerator::CorpusGenerator(std::filesystem::path folder, std::uint64_t seed)
    : folder_(std::move(folder))
    , seed_(seed)
{
}

std::string CorpusGenerator::Generate()
{
    std::error_code error;
    // The error_code overload reports failure instead of throwing. A folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder_, error);
    if (error)
        return folder_.string() + ": cannot create folder: " + error.message();
    // A listing left from an earlier corpus must not vouch for a half-written new one.
    std::filesystem::remove(folder_ / "sets.txt", error);

    // The listing takes this order. A failing step stops every later step, and sets.txt is then
    // never written. Example: the first step writes 10 GIFs of 40 frames of 320x240, and files 0,
    // 3, 6 and 9 get a transparent index.
    const std::function<std::string()> steps[] = {
        [&] { return FullFrameAnimations("anim-320x240", 10, 320, 240, 40, 3); },
        [&] { return OptimizedAnimations("optimized", 3, 60); },
        [&] { return Photos("jpeg-baseline", 30, 3, false); },
        [&] { return Photos("jpeg-progressive", 5, 3, true); },
        [&] { return Photos("jpeg-grey", 5, 1, false); },
        [&] { return FullFrameAnimations("big-640x480x300", 1, 640, 480, 300, 0); },
        [&] { return FullFrameAnimations("frames-1", 1, 320, 240, 1, 0); },
        [&] { return FullFrameAnimations("frames-10", 1, 320, 240, 10, 0); },
        [&] { return FullFrameAnimations("frames-100", 1, 320, 240, 100, 0); },
        [&] { return FullFrameAnimations("frames-1000", 1, 320, 240, 1000, 0); },
        [&] { return AlphaPictures("png-alpha", 20, 640, 480); },
        [&] { return RgbaAnimations("apng-320x240", AnimationFormat::Png, 10, 320, 240, 40, 3); },
        [&] {
            return RgbaAnimations("webp-anim-320x240", AnimationFormat::Webp, 10, 320, 240, 40, 3);
        },
    };
    for (const auto& step : steps)
        if (std::string failure = step(); !failure.empty())
            return failure;
    // This is reached only when every set was written, so the listing is published only for a
    // complete corpus.
    return WriteListing();
}

std::string CorpusGenerator::FullFrameAnimations(
    const std::string& set, int files, int width, int height, int frames, int transparentEvery)
{
    // A transparentEvery of 0 means no file is transparent. It also short-circuits the modulo
    // below, so it never divides by zero.
    const bool someTransparent = transparentEvery > 0;
    std::string description = std::to_string(files) + (files == 1 ? " GIF of " : " GIFs of ")
        + std::to_string(frames) + (frames == 1 ? " full frame " : " full frames ")
        + std::to_string(width) + "x" + std::to_string(height) + ", 256 colours";
    // Files 0, N, 2N… are transparent, which is ceil(files/N) files: 10 files with N = 3 gives
    // (10+2)/3 = 4.
    if (someTransparent)
        description += ", " + std::to_string((files + transparentEvery - 1) / transparentEvery)
            + " with a transparent index";
    const std::filesystem::path folder = SetFolder(set, description);
    for (int file = 0; file < files; ++file) {
        const bool transparent = someTransparent && file % transparentEvery == 0;
        // The painter lives for this iteration only. Both out.palette and the frame lambda refer
        // to it, so it must outlast WriteAnimation.
        const AnimationPainter painter(width, height, FileSeed(set, file), transparent);
        AnimationFile out { (folder / Numbered("anim", file + 1, ".gif")).string(), width, height,
            &painter.Palette(), std::nullopt, frames };
        if (transparent)
            out.transparentIndex = AnimationPainter::kTransparentIndex;
        std::string failure
            = WriteAnimation(out, [&](int frame, std::vector<std::uint8_t>& raster) {
                  painter.Paint(frame, raster);
                  // Every frame covers the whole screen from the top-left corner.
                  return FrameArea { 0, 0, width, height };
              });
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::string CorpusGenerator::OptimizedAnimations(const std::string& set, int files, int frames)
{
    constexpr int kWidth = 320;
    constexpr int kHeight = 240;
    const std::filesystem::path folder = SetFolder(set,
        std::to_string(files) + " optimized GIFs of " + std::to_string(frames)
            + " frames: a full 320x240 frame, then small sub-rectangles at offsets");
    for (int file = 0; file < files; ++file) {
        const std::uint64_t seed = FileSeed(set, file);
        // Only the first file uses a transparent index, matching the transparentIndex set just
        // below.
        const AnimationPainter painter(kWidth, kHeight, seed, file == 0);
        // The sub-rectangles come from a separate generator seeded with seed+1. The lambda
        // captures it by reference, so it advances from frame to frame.
        CorpusRandom areas(seed + 1);
        std::vector<std::uint8_t> screen;
        AnimationFile out { (folder / Numbered("optimized", file + 1, ".gif")).string(), kWidth,
            kHeight, &painter.Palette(), std::nullopt, frames };
        if (file == 0)
            out.transparentIndex = AnimationPainter::kTransparentIndex;
        std::string failure
            = WriteAnimation(out, [&](int frame, std::vector<std::uint8_t>& raster) {
                  // The full screen is painted every frame, and only the chosen window of it is
                  // copied into the raster.
                  painter.Paint(frame, screen);
                  if (frame == 0) {
                      raster = screen;
                      return FrameArea { 0, 0, kWidth, kHeight };
                  }
                  // Odd sizes as well as even ones, so that row padding is exercised.
                  FrameArea area;
                  area.width = areas.Between(9, 97);
                  area.height = areas.Between(7, 73);
                  // The offsets are drawn after the size, with an upper bound of the screen size
                  // minus that size, so the rectangle stays on the screen.
                  area.left = areas.Between(0, kWidth - area.width);
                  area.top = areas.Between(0, kHeight - area.height);
                  raster.resize(static_cast<std::size_t>(area.width * area.height));
                  // The copy is row by row: a row of the window starts at (top+row)·kWidth+left in
                  // the screen and at row·width in the raster.
                  for (int row = 0; row < area.height; ++row)
                      std::copy_n(screen.begin() + (area.top + row) * kWidth + area.left,
                          area.width, raster.begin() + row * area.width);
                  return area;
              });
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::string CorpusGenerator::Photos(
    const std::string& set, int files, int components, bool progressive)
{
    const std::filesystem::path folder = SetFolder(set,
        std::to_string(files) + (progressive ? " progressive" : " baseline")
            + (components == 1 ? " greyscale" : " colour") + " JPEGs of 1024x768");
    // This buffer is moved into WritePhoto for each file and then handed back to Paint for the
    // next one.
    std::vector<std::uint8_t> pixels;
    for (int file = 0; file < files; ++file) {
        PhotoPainter(kPhotoWidth, kPhotoHeight, FileSeed(set, file)).Paint(components, pixels);
        std::string failure = WritePhoto((folder / Numbered("photo", file + 1, ".jpg")).string(),
            kPhotoWidth, kPhotoHeight, components, std::move(pixels), progressive);
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::string CorpusGenerator::AlphaPictures(const std::string& set, int files, int width, int height)
{
    // Even-numbered files are photos and odd ones drawings, so the photo count is ceil(files/2):
    // 20 files give 10 of each.
    const int photos = (files + 1) / 2;
    const std::filesystem::path folder = SetFolder(set,
        Counted(files, "PNG", "PNGs") + " of " + std::to_string(width) + "x"
            + std::to_string(height) + " with transparency: " + Counted(photos, "photo", "photos")
            + " with soft edges (colour + alpha), " + Counted(files - photos, "drawing", "drawings")
            + " of 256 colours with a hole (palette + tRNS)");
    for (int file = 0; file < files; ++file) {
        const std::uint64_t seed = FileSeed(set, file);
        std::string failure = WritePng((folder / Numbered("alpha", file + 1, ".png")).string(),
            file % 2 == 0 ? PhotoCutOut(width, height, seed) : PaletteDrawing(width, height, seed));
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::string CorpusGenerator::RgbaAnimations(const std::string& set, AnimationFormat format,
    int files, int width, int height, int frames, int transparentEvery)
{
    const bool webp = format == AnimationFormat::Webp;
    std::string description = webp ? Counted(files, "animated WebP", "animated WebPs")
                                   : Counted(files, "animated PNG", "animated PNGs");
    // The WebP encoder keeps only each frame's changes; the painted frames are whole.
    description += " of " + Counted(frames, "frame", "frames") + " " + std::to_string(width) + "x"
        + std::to_string(height) + ", 256 colours";
    // Even-numbered files are lossless, because file % 2 == 0 is passed as `lossless` below. For
    // 10 files that means 5 lossless and 5 lossy.
    if (webp)
        description += ", " + std::to_string((files + 1) / 2) + " lossless and "
            + std::to_string(files / 2) + " lossy";
    // The count of files whose number is a multiple of transparentEvery: 10 files with 3 gives 4
    // (files 0, 3, 6, 9).
    description += ", " + std::to_string((files + transparentEvery - 1) / transparentEvery)
        + " with a transparent hole";
    const std::filesystem::path folder = SetFolder(set, description);
    // The index buffer is shared by every frame of every file; PaintRgba resizes the RGBA output
    // to match it.
    std::vector<std::uint8_t> indices;
    for (int file = 0; file < files; ++file) {
        const AnimationPainter painter(
            width, height, FileSeed(set, file), file % transparentEvery == 0);
        const RgbaAnimationFile out {
            (folder / Numbered("anim", file + 1, webp ? ".webp" : ".png")).string(), width, height,
            frames, 100
        };
        const auto paint = [&](int frame, std::vector<std::uint8_t>& rgba) {
            PaintRgba(painter, frame, indices, rgba);
        };
        std::string failure
            = webp ? WriteWebpAnimation(out, file % 2 == 0, paint) : WritePngAnimation(out, paint);
        if (!failure.empty())
            return failure;
    }
    return {};
}

std::filesystem::path CorpusGenerator::SetFolder(
    const std::string& set, const std::string& description)
{
    // The whole set folder is removed, including files that the current counts would not
    // overwrite. Errors are not reported here.
    const std::filesystem::path folder = folder_ / set;
    std::error_code ignored;
    // Files of an earlier corpus with other counts must not stay in the set.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    // The entry is recorded before any file is written, but it only reaches disk through
    // WriteListing after every set has succeeded.
    listing_.push_back(set + "\t" + description);
    // A progress line on stderr, one per set, so stdout stays unused.
    std::fprintf(stderr, "corpus: %s\n", set.c_str());
    return folder;
}

std::uint64_t CorpusGenerator::FileSeed(const std::string& set, int file) const
{
    // Each byte of the set name is folded in by seeding a fresh CorpusRandom with hash XOR byte
    // and taking its first output. The file number is then added and mixed once more. The same
    // seed, name and number always give the same value.
    std::uint64_t hash = seed_;
    for (const char c : set)
        hash = CorpusRandom(hash ^ static_cast<std::uint8_t>(c)).Next();
    return CorpusRandom(hash + static_cast<std::uint64_t>(file)).Next();
}

std::string CorpusGenerator::WriteListing() const
{
    const std::filesystem::path listing = folder_ / "sets.txt";
    // Writing to a .part file and renaming it means sets.txt never appears half-written.
    const std::filesystem::path partial = folder_ / "sets.txt.part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(partial);
        out << "# brindlecast benchmark corpus\n# seed " << seed_ << "\n";
        for (const std::string& line : listing_)
            out << line << "\n";
        // The stream's failure state persists, so this one check also covers a failed open and any
        // earlier failed write.
        if (!out.flush())
            return partial.string() + ": cannot write";
    }
    std::error_code error;
    // rename replaces an existing target, and on failure error.message() explains why.
    std::filesystem::rename(partial, listing, error);
    return error ? listing.string() + ": cannot write: " + error.message() : std::string {};
}

} // namespace brindlecast::bench
