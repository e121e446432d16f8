/*
 * Writes a movie's web page beside it. It reads the movie back for its stage size and background
 * and replaces the HTML file. Then, only when no player address was given, it makes sure a ruffle
 * folder sits beside the page.
 */
#include "webpage/MoviePageWriter.h"

#include "fileio/ReplacingFile.h"
#include "swfread/SwfMovie.h"
#include "webpage/WebPlayerFiles.h"

#include <filesystem>

namespace brindlecast::webpage
{
namespace
{

    int pixels(int32_t from, int32_t to)
    {
        // Twips to pixels, rounded half up: a span 0..11010 gives (11010 + 10) / 20 = 551; 64-bit
        // arithmetic keeps extreme bounds from overflowing.
        return static_cast<int>((int64_t { to } - from + 10) / 20);
    }

    Result<WrittenPage::Player> providePlayer(const std::filesystem::path& folder)
    {
        std::error_code error;
        // Any existing entry named ruffle counts as present; a filesystem error reads as absent
        // and leads to the copy.
        if (std::filesystem::exists(folder / kWebPlayerFolder, error))
            return WrittenPage::Player::Present;
        const auto installed = installedWebPlayer();
        if (!installed)
            return WrittenPage::Player::Missing;
        if (const Result<void> copied = copyWebPlayer(*installed, folder); !copied)
            return copied.error();
        return WrittenPage::Player::Copied;
    }

} // namespace

std::string moviePagePath(const std::string& moviePath)
{
    // out/walk.swf gives out/walk.html; a name without an extension gains one.
    return std::filesystem::path(moviePath).replace_extension(".html").string();
}

Result<MoviePage> moviePageFor(const std::string& moviePath, const std::string& player)
{
    auto movie = swfread::readSwfFile(moviePath, swfread::SwfReadMode::ForPlaying);
    if (!movie)
        return movie.error();
    const swfread::SwfRect& stage = movie.value().header.frameSize;
    const swfread::SwfColor background
        = movie.value().backgroundColor.value_or(swfread::SwfColor { 255, 255, 255 });
    const std::filesystem::path path(moviePath);
    MoviePage page;
    page.movieFileName = path.filename().string();
    page.title = path.stem().string();
    page.width = pixels(stage.xmin, stage.xmax);
    page.height = pixels(stage.ymin, stage.ymax);
    page.red = background.red;
    page.green = background.green;
    page.blue = background.blue;
    page.player = player;
    return page;
}

Result<WrittenPage> writeMoviePage(const std::string& moviePath, const std::string& playerUrl)
{
    const Result<MoviePage> page
        = moviePageFor(moviePath, playerUrl.empty() ? kWebPlayerFolder : playerUrl);
    if (!page)
        return page.error();
    WrittenPage written;
    written.pagePath = moviePagePath(moviePath);
    // The page is saved before the player is provided, so a failed copy still leaves the page in
    // place.
    if (const Result<void> saved
        = fileio::writeFileReplacing(written.pagePath, moviePageHtml(page.value()));
        !saved)
        return saved.error();
    // A given player address leaves player as Elsewhere and playerFolder empty.
    if (!playerUrl.empty())
        return written;
    const std::filesystem::path parent = std::filesystem::path(moviePath).parent_path();
    // A bare file name has no parent, so "." stands in: walk.swf gives ./ruffle.
    const std::filesystem::path folder = parent.empty() ? "." : parent;
    written.playerFolder = (folder / kWebPlayerFolder).string();
    const Result<WrittenPage::Player> player = providePlayer(folder);
    if (!player)
        return player.error();
    written.player = player.value();
    return written;
}

} // namespace brindlecast::webpage
