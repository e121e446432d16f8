#pragma once

#include <cstdint>
#include <string>

namespace brindlecast::webpage
{

// What a movie's web page shows.
struct MoviePage {
    std::string movieFileName; // beside the page, as stored ("walk.swf")
    std::string title; // the movie's name without ".swf"
    int width = 0; // the stage in CSS pixels: Ruffle does not smooth the bitmaps of these
    int height = 0; // movies, so any other size looks blocky
    std::uint8_t red = 255, green = 255, blue = 255; // the movie's background
    // The Ruffle script the page loads: a URL ending in ".js", or a folder (relative or not)
    // that holds ruffle.js.
    std::string player = "ruffle";
};

// The folder beside a page that the page loads Ruffle from unless told otherwise.
inline constexpr const char* kWebPlayerFolder = "ruffle";

// The HTML page that plays the movie at its stage size on its background colour, at once and
// without Ruffle's splash screen or play button; browsers without JavaScript, or a page whose
// player is missing, say so instead.
std::string moviePageHtml(const MoviePage& page);

// The address of the player script for a --html-player value or the default folder.
std::string playerScriptUrl(const std::string& player);

} // namespace brindlecast::webpage
