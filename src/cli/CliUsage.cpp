/*
 * Holds the help texts of the tool and of its commands. Texts with no numbers in them are constant
 * views of raw string literals. The texts of convert and make are built on each call instead: they
 * splice the option ranges, defaults and mode numbers declared in ProjectOptions.h between pieces
 * of raw strings, so the help states the values declared there.
 */
#include "cli/CliUsage.h"

#include "project/ProjectOptions.h"

namespace brindlecast
{

// This is a view of one whole raw literal, so data() ends at the literal's terminating null and
// can be handed straight to fputs.
const std::string_view kMainUsage = R"(Usage: brindlecast-cli COMMAND [ARGUMENTS]

Turns still and animated GIF, PNG and WebP images and JPEG photos into Flash movies (SWF 6,
compressed), keeping the transparency of PNG and WebP pictures.

Commands:
  convert PROJECT.imx      run a project's own packing mode
  make [OPTIONS] IMAGE...  convert images without a project file
  info IMAGE...            print the properties of GIF, JPEG, PNG and WebP files
  split GIF [--out DIR]    write every frame of a GIF as a GIF file of its own
  render MOVIE --out DIR   draw frames of a movie as PNG files, no display needed

Run "brindlecast-cli COMMAND --help" for the options of a command, "brindlecast-cli --version"
for the version.

Standard output of convert and make carries the report lines and nothing else: one line per
movie written and per problem, each ending in a line feed. Progress (only on a terminal) and
messages go to standard error. Ctrl+C stops a run before its next image. Stamps follow the
user's locale (%x, %X); SOURCE_DATE_EPOCH, when set, fixes the time they show.

Exit status: 0 when every movie was written without an error line, 1 when the run wrote error
lines or its report could not be written (or info, split or render failed on a file), 2 for a
usage error or a refused project.
)";

namespace
{
    // Formats a 32-bit value with std::to_string, so a negative bound keeps its sign: -5 gives
    // "-5".
    std::string Number(std::int32_t value)
    {
        return std::to_string(value);
    }

    // Gives the number a project file stores for `mode`, through ActionTypeOf; the make help lists
    // these numbers as other names for all, each and library.
    std::string ModeNumber(PackingMode mode)
    {
        return Number(ActionTypeOf(mode));
    }
} // namespace

std::string RangeText(const OptionRange& range)
{
    // A range with min 1 and max 60 reads "1 to 60". The bounds are printed as stored, with no
    // clamping or reordering.
    return Number(range.min) + " to " + Number(range.max);
}

std::string ConvertUsage()
{
    // The text is built on each call because the ranges come from ProjectOptions.h. The first raw
    // piece ends right after "(" and the second starts with ")", so the two ranges appear in
    // parentheses: ranges 1 to 60 and 0 to 10 would read "(1 to 60, 0 to 10).". The prose in these
    // pieces must never hold a close parenthesis followed directly by a double quote, since that
    // ends the raw string.
    return R"(Usage: brindlecast-cli convert [--threads N] PROJECT.imx

Converts the project's images with the project's own packing mode and options, as "Start
Conversion" does in the program. The project file is never rewritten: a bare or relative
output name is taken from the project file's folder and completed with ".swf" for this run
only; no movie is written over the project file or one of its pictures. The frame rate and
the image delay
are taken into the ranges of the program's option controls ()"
        + RangeText(kFrameRateRange) + ", " + RangeText(kImageDelayRange) + R"().

--threads N sets how many threads compress the pictures, 1 to 64 (default: one per core); the
movie is the same for every count.

Validation messages ("Please add Images." and the others) go to standard error, exit status 2.
)";
}

std::string MakeUsage()
{
    // This uses the same splicing as ConvertUsage. Each raw piece before a number ends in
    // "(default " or in a bare "(", and the next piece opens with ")", so a default frame rate of
    // 12 would show as "(default 12)". The option columns are aligned by spaces inside the pieces,
    // so a longer spliced number shifts only the rest of its own line.
    return R"(Usage: brindlecast-cli make [OPTIONS] IMAGE...

Converts GIF (.gif), JPEG (.jpg, .jpeg, .jpe, .jfif), PNG and animated PNG (.png, .apng) and
WebP (.webp) images, in the order given, without a project file, as projects and the program
take them. PNG and WebP pictures keep their transparency, the background showing through;
animated PNG and WebP pictures always play as a web browser shows them.

Options (defaults are those of a new project):
  -m, --mode MODE          all: every picture in one timed movie (default)
                           each: one movie per picture, written beside its source
                           (a name written earlier in the run takes "_2", "_3"...)
                           library: one movie that exports every picture by name
                           ()"
        + ModeNumber(PackingMode::AllInOne) + ", " + ModeNumber(PackingMode::EachImage) + " and "
        + ModeNumber(PackingMode::ImageLibrary) + R"( name the same modes)
  -o, --output FILE        the movie of the modes all and library (default untitled.swf in
                           the current folder); the extension becomes ".swf"; a folder
                           alone ("sub/", ".") is refused
  -r, --frame-rate N       frames per second, )"
        + RangeText(kFrameRateRange) + " (default " + Number(kDefaultFrameRate) + R"()
  -r, --frame-rate auto    with --animation browser, or with no GIF among the pictures:
                           the smallest rate from the one given (default )"
        + Number(kDefaultFrameRate) + R"() up to 100
                           at which every delay of the animations is a whole number of
                           frames, so animations last as in a browser; JPEGs and still
                           pictures stay as long as at the rate given. The report names
                           the rate when it changed it
  -d, --delay N            movie frames each picture stays on screen, )"
        + RangeText(kImageDelayRange) + " (default " + Number(kDefaultImageDelay) + R"();
                           the mode all refuses 0
      --animation HOW      how animated GIFs play: frames shows each frame alone at the
                           top left for --delay movie frames (default); browser shows
                           what a web browser shows: frames drawn at their offsets over
                           the frames before, with transparency and disposal, each for
                           its own delay (0 and 1 hundredths count as 10) at the frame
                           rate; each shows the composed screen in the modes each and
                           library too. JPEGs and still GIFs keep --delay
  -l, --link URL           address a click on the movie opens (default: none, the
                           movie is no link)
  -t, --target NAME        browser window the link opens in (default _blank); link and
                           target together may take 65533 bytes
  -b, --background #RRGGBB background colour of the mode all (default #FFFFFF); the
                           movies of the modes each and library are always on white
  -q, --quality N          JPEG quality at which lossy WebP pictures are stored, )"
        + RangeText(kLossyQualityRange) + " (default " + Number(kDefaultLossyQuality) + R"();
                           their transparency is kept beside the JPEG
      --lossless           store lossy WebP pictures exactly as decoded instead, as
                           lossless bitmaps, like PNG and lossless WebP pictures
      --threads N          threads that compress the pictures, 1 to 64 (default: one per
                           core); the movie is the same for every count
  -h, --help               show this text

Relative paths are taken relative to the current folder.
)";
}

// RunInfoCommand prints this with fputs on data(), which prints the whole text because the view
// covers the entire literal and its terminating null follows it.
const std::string_view kInfoUsage = R"(Usage: brindlecast-cli info IMAGE...

Prints the image information of each GIF (.gif), JPEG (.jpg, .jpeg, .jpe, .jfif), PNG or
animated PNG (.png, .apng) and WebP (.webp) file: file name, size, width and height, and the
format's own values, one "Caption: value" line each, with a blank line between files.
)";

// States the output naming (walk.gif gives walk_F1.gif and onward), that files of those names are
// replaced, and the line printed for each file saved.
const std::string_view kSplitUsage = R"(Usage: brindlecast-cli split GIF [--out DIR]

Writes every frame of GIF as a single-frame GIF file named after the source with "_F" and the
frame number (walk.gif gives walk_F1.gif, walk_F2.gif, ...), beside the source or in DIR,
which is made when it does not exist.
Existing files of these names are replaced. Prints one "PATH successfully saved." line per file.
)";

// Unlike the convert and make texts, the render help writes its limits into the literal itself
// rather than splicing them from constants: the last frame, the pixel total of a run, the scale
// range and the stage sizes.
const std::string_view kRenderUsage
    = R"(Usage: brindlecast-cli render MOVIE [--frames LIST] [--scale F] --out DIR

Draws frames of a Flash movie (.swf, "FWS" or "CWS") with the program's own player and writes
each as DIR/frame-N.png, N counted from 1: the stage at one pixel per 20 twips, exactly what the
program's player shows for that frame. DIR is created when missing; files of these names are
replaced. Prints the path of each file written. Players stop at frame 65535, and so does render.
A run writes at most 4294967296 pixels (frames x stage pixels); ask for fewer frames with
--frames when a movie holds more.

Options:
      --frames LIST   the frames to draw: numbers and ranges such as 1,5,10 or 2-8 or 1,3-5
                      (default: every frame)
      --scale F       pixels per 20 twips, 0.05 to 16 (default 1)
  -o, --out DIR       the folder for the PNG files (required)
  -h, --help          show this text

What the player does not draw (tags it does not play, clipping layers, characters that are
not defined) is named on standard error; the rest of the frame is drawn. A stage over 16384
pixels a side or 64 million pixels is refused.

Exit status: 0 when every frame was written, 1 when the movie cannot be read or drawn or a
file cannot be written, 2 for a usage error (a frame the movie does not have included).
)";

} // namespace brindlecast
