// Writes a movie of 2000 frames holding 200 lossless 320 x 240 bitmaps, the way the one-movie
// mode packs them, and prints the time taken and the peak memory.
//   brindlecast-bench-writer [OUTPUT.swf]   (default: a file in the temporary folder, removed)

#include "swfwrite/BackgroundColor.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/MovieTags.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/Rect.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/UnscaledBitmapFill.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace brindlecast;

namespace
{

// 200 pictures × 10 frames each gives the 2000 frames.
constexpr int kPictures = 200;
constexpr int kFramesPerPicture = 10;
constexpr U16 kWidth = 320;
constexpr U16 kHeight = 240;
// Twenty twips per pixel: 320 px × 20 = 6400 twips wide, 240 × 20 = 4800 high.
constexpr S32 kTwips = 20;

// A picture like a GIF frame: smooth bands with a sprinkle of noise, 256 colours.
void PaintPicture(int picture, std::vector<U8>& table, std::vector<U8>& pixels)
{
    // Each of the 256 entries takes four bytes, the last always 255. The third byte wraps through
    // the cast: entry 100 of picture 0 gives 300, stored as 44.
    for (std::size_t entry = 0; entry < 256; ++entry) {
        table[entry * 4 + 0] = static_cast<U8>(entry);
        table[entry * 4 + 1] = static_cast<U8>(255 - entry);
        table[entry * 4 + 2] = static_cast<U8>(entry * 3 + static_cast<std::size_t>(picture));
        table[entry * 4 + 3] = 255;
    }
    // Seeded from the picture number, so each picture's noise differs yet repeats from run to run.
    U32 seed = static_cast<U32>(picture) * 7919u + 1;
    for (std::size_t y = 0; y < kHeight; ++y) {
        for (std::size_t x = 0; x < kWidth; ++x) {
            // The unsigned arithmetic wraps modulo 2^32.
            seed = seed * 1103515245u + 12345u;
            // A top byte under 16 marks about 16 in 256 pixels, one in sixteen, as noise.
            const bool noisy = (seed >> 24) < 16;
            // A noisy pixel takes bits 16 to 23 of the seed. Otherwise bands step every 8 columns
            // and 6 rows: x = 20, y = 13, picture 0 gives 2 + 2 = 4.
            pixels[y * kWidth + x] = static_cast<U8>(
                noisy ? seed >> 16 : (x / 8 + y / 6 + static_cast<std::size_t>(picture)));
        }
    }
}

DefineUnscaledBitmapShape* PictureShape(U16 id, U16 bitmapId)
{
    const S32 w = kWidth * kTwips;
    const S32 h = kHeight * kTwips;
    // The bounds are in twips, matching the bitmap's pixel size.
    auto* shape = new DefineUnscaledBitmapShape(id, new Rect(0, 0, w, h));
    shape->AddFillStyle(new UnscaledBitmapFill(0, bitmapId));
    shape->FinishStyleArrays();
    shape->AddShapeRecord(new StyleChangeRecord(0, 0, 1, 0, 0, 0, 0, 0, 1, 0, nullptr, nullptr));
    // The four edges go down, right, up and left, which brings the outline back to where it began
    // so the shape closes.
    shape->AddShapeRecord(new StraightEdgeRecord(0, h));
    shape->AddShapeRecord(new StraightEdgeRecord(w, 0));
    shape->AddShapeRecord(new StraightEdgeRecord(0, -h));
    shape->AddShapeRecord(new StraightEdgeRecord(-w, 0));
    shape->AddShapeRecord(new EndShapeRecord());
    return shape;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument the file goes to the temporary folder and is deleted after its size is
    // read.
    const std::string output = argc > 1
        ? argv[1]
        : (std::filesystem::temp_directory_path() / "brindlecast-bench-writer.swf").string();

    const auto start = std::chrono::steady_clock::now();
    MovieTags movie;
    movie.Add(new SetBackgroundColor(new BackgroundColor(255, 255, 255)));
    std::vector<U8> table(256 * 4);
    std::vector<U8> pixels(std::size_t { kWidth } * kHeight);
    // 0 means no shape has been placed yet.
    U16 previousShape = 0;
    for (int picture = 0; picture < kPictures; ++picture) {
        PaintPicture(picture, table, pixels);
        // Each Take gives a new id, so the bitmap and its shape never share one.
        auto* bitmap = new DefineBitsLossless2(
            movie.Ids().Take(), 3, kWidth, kHeight, 256, table.data(), pixels.data());
        movie.Add(bitmap);
        auto* shape = PictureShape(movie.Ids().Take(), bitmap->CharacterId());
        movie.Add(shape);
        // From the second picture on, the previous shape is removed before the next one is placed.
        if (previousShape != 0)
            movie.Add(new RemoveObject(previousShape, 1));
        movie.Add(new PlaceObject2(
            0, 1, 1, 0, 1, shape->CharacterId(), new Matrix(), nullptr, 0, nullptr, 0));
        previousShape = shape->CharacterId();
        // Ten ShowFrame tags keep each picture on screen for ten frames.
        for (int frame = 0; frame < kFramesPerPicture; ++frame)
            movie.Add(new ShowFrame());
    }
    const double buildSeconds = SecondsSince(start);

    const auto saveStart = std::chrono::steady_clock::now();
    // Saving is timed apart from building. On failure the program exits with 1 before the file
    // size is read.
    const Result<void> result
        = movie.SaveMovie(output.c_str(), 1, kWidth * kTwips, kHeight * kTwips, 12);
    const double saveSeconds = SecondsSince(saveStart);
    if (!result) {
        std::fprintf(stderr, "brindlecast-bench-writer: %s\n", result.error().detail.c_str());
        return 1;
    }
    // Read before the default file is removed.
    const auto fileBytes = std::filesystem::file_size(output);
    if (argc <= 1)
        std::filesystem::remove(output);

    rusage usage {};
    // getrusage reports ru_maxrss in KiB on Linux, as the print assumes.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("movie: %u frames, %d lossless bitmaps of %u x %u, compressed file %ju bytes\n",
        movie.FrameCount(), kPictures, kWidth, kHeight, static_cast<std::uintmax_t>(fileBytes));
    std::printf("build (bitmap compression included): %.3f s\n", buildSeconds);
    std::printf("save (deflate level 9 and write): %.3f s\n", saveSeconds);
    std::printf("total: %.3f s\n", buildSeconds + saveSeconds);
    std::printf("peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
