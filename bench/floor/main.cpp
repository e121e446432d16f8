// brindlecast-bench-floor: times the floor of a conversion over the given images and prints
// the time of each step.
//   brindlecast-bench-floor IMAGE...
#include "FloorRun.h"

#include <cstdio>
#include <string>
#include <strings.h>

namespace
{

// The extension is taken from the last dot and compared without case, so "A.GIF" matches ".gif".
bool HasExtension(const std::string& path, const char* extension)
{
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && strcasecmp(path.c_str() + dot, extension) == 0;
}

// Only these five extensions are accepted; ".jpeg", for instance, is rejected with the message
// below.
[[nodiscard]] std::string AddImage(FloorRun& run, const std::string& path)
{
    if (HasExtension(path, ".gif"))
        return run.AddGif(path);
    if (HasExtension(path, ".jpg"))
        return run.AddJpeg(path);
    if (HasExtension(path, ".png") || HasExtension(path, ".apng") || HasExtension(path, ".webp"))
        return run.AddPicture(path);
    return path + ": not a .gif, .jpg, .png, .apng or .webp file";
}

} // namespace

int main(int argc, char** argv)
{
    // --help is recognised only as the first argument. No arguments at all prints the usage to
    // stderr and exits with 2.
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fprintf(argc < 2 ? stderr : stdout,
            "usage: brindlecast-bench-floor IMAGE...\n"
            "Decodes every GIF frame with DGifSlurp, compress2es each frame's palette\n"
            "and padded index raster, reads JPEG bytes as they are, decodes every frame of\n"
            "a PNG, animated PNG or WebP and compress2es its RGBA pixels, deflates it all\n"
            "at level 9 in 32000-byte chunks, and prints the seconds of each step.\n");
        return argc < 2 ? 2 : 0;
    }
    FloorRun run;
    // The first image that fails stops the run before Finish, so nothing is printed to stdout.
    for (int i = 1; i < argc; ++i) {
        if (const std::string error = AddImage(run, argv[i]); !error.empty()) {
            std::fprintf(stderr, "brindlecast-bench-floor: %s\n", error.c_str());
            return 1;
        }
    }
    if (const std::string error = run.Finish(); !error.empty()) {
        std::fprintf(stderr, "brindlecast-bench-floor: %s\n", error.c_str());
        return 1;
    }
    // The total is just the sum of the three step clocks.
    const double total = run.DecodeClock().Seconds() + run.CompressClock().Seconds()
        + run.DeflateClock().Seconds();
    std::printf("frames %zu\njpegs %zu\n", run.Frames(), run.Jpegs());
    std::printf("decode %.3f s\ncompress2 %.3f s\ndeflate %.3f s\ntotal %.3f s\n",
        run.DecodeClock().Seconds(), run.CompressClock().Seconds(), run.DeflateClock().Seconds(),
        total);
    std::printf("concatenated %zu bytes\ndeflated %zu bytes\n", run.ConcatenatedBytes(),
        run.DeflatedBytes());
    return 0;
}
