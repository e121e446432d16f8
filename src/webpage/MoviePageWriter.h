#pragma once

#include "base/Result.h"
#include "webpage/MoviePage.h"

#include <string>

namespace brindlecast::webpage
{

// A page written beside a movie, and what became of the player it loads.
struct WrittenPage {
    std::string pagePath;
    enum class Player {
        Elsewhere, // the page loads a player at the address it was given
        Present, // a "ruffle/" folder was already beside the page
        Copied, // the installed player was copied into "ruffle/" beside the page
        Missing, // neither: the page shows that its player is missing
    } player
        = Player::Elsewhere;
    std::string playerFolder; // the "ruffle/" folder beside the page
};

// The page of the movie at `moviePath`: its stage size and background read back from the movie,
// loading Ruffle from `player` (see MoviePage::player).
Result<MoviePage> moviePageFor(const std::string& moviePath, const std::string& player);

// NAME.html beside the movie NAME.swf, at the movie's stage size and background (read back from
// the movie as written). With an empty `playerUrl` the page loads Ruffle from "ruffle/" beside
// it, which is filled from the installed player when missing. Replaces an earlier page safely.
Result<WrittenPage> writeMoviePage(const std::string& moviePath, const std::string& playerUrl);

// The page's path for a movie: its extension replaced by ".html".
std::string moviePagePath(const std::string& moviePath);

} // namespace brindlecast::webpage
