/*
 * Builds the HTML page that plays a movie with Ruffle. Text placed in markup is entity-escaped,
 * and the movie's file name is percent-encoded for its URL uses. The background becomes a CSS hex
 * colour shared by the page style and the player's options.
 */
#include "webpage/MoviePage.h"

#include <cstdio>

namespace brindlecast::webpage
{
namespace
{

    // Escapes the five markup-significant characters, so the text fits element content and quoted
    // attributes alike.
    std::string htmlEscaped(const std::string& text)
    {
        std::string out;
        for (const char c : text) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
            }
        }
        return out;
    }

    // A file name as one path segment of a URL: everything but unreserved ASCII percent-encoded,
    // so it is safe in an attribute and in a script string alike.
    std::string urlSegment(const std::string& name)
    {
        std::string out;
        // Bytes read as unsigned char stay positive: "my walk.swf" gives my%20walk.swf, and é in
        // UTF-8 (C3 A9) gives %C3%A9.
        for (const unsigned char c : name) {
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
            if (unreserved) {
                out += static_cast<char>(c);
            } else {
                // Room for '%', two hex digits and the terminating zero.
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                out += hex;
            }
        }
        return out;
    }

    std::string colorText(const MoviePage& page)
    {
        // Holds '#', six hex digits and the zero: red 255, green 128, blue 0 give #FF8000.
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", page.red, page.green, page.blue);
        return text;
    }

} // namespace

std::string playerScriptUrl(const std::string& player)
{
    // A value ending in ".js" is used as is; otherwise ruffle.js is appended with one separator:
    // "ruffle" and "ruffle/" both give ruffle/ruffle.js, and an empty value gives ruffle.js.
    if (player.size() >= 3 && player.compare(player.size() - 3, 3, ".js") == 0)
        return player;
    return player + (player.empty() || player.back() == '/' ? "" : "/") + "ruffle.js";
}

std::string moviePageHtml(const MoviePage& page)
{
    const std::string color = colorText(page);
    // The encoded name holds no quote or backslash, so it sits unchanged in the href attribute and
    // in the script's string literal.
    const std::string movie = urlSegment(page.movieFileName);
    const std::string width = std::to_string(page.width);
    const std::string height = std::to_string(page.height);
    // Entity escaping suffices here because the address appears only in the src attribute.
    const std::string script = htmlEscaped(playerScriptUrl(page.player));
    // The player script is the document's first script element, so the fallback note's
    // document.scripts[0].src names the address the page failed to load.
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width\">\n"
           "<title>"
        + htmlEscaped(page.title) + "</title>\n"
        + "<style>\n"
          "  html, body { margin: 0; background: "
        + color + "; }\n  #stage { width: " + width + "px; height: " + height
        + "px; margin: 0 auto; }\n"
          "  #stage > ruffle-player { display: block; width: 100%; height: 100%; }\n"
          "  p { font-family: sans-serif; margin: 1em; }\n"
          "</style>\n"
          "<script src=\""
        + script
        + "\"></script>\n"
          "</head>\n"
          "<body>\n"
          "<div id=\"stage\">\n"
          "<noscript><p>This page plays the Flash movie <a href=\""
        + movie + "\">" + htmlEscaped(page.movieFileName)
        + "</a> with Ruffle, which needs JavaScript: turn JavaScript on to see it.</p></noscript>\n"
          "</div>\n"
          "<script>\n"
          "  const stage = document.getElementById(\"stage\");\n"
          "  if (window.RufflePlayer) {\n"
          "    const player = window.RufflePlayer.newest().createPlayer();\n"
          "    stage.appendChild(player);\n"
          "    player.ruffle().load({ url: \""
        + movie + "\", autoplay: \"on\", splashScreen: false, unmuteOverlay: \"hidden\",\n"
        + "      letterbox: \"off\", backgroundColor: \"" + color
        + "\", warnOnUnsupportedContent: false });\n"
          "  } else {\n"
          "    const note = document.createElement(\"p\");\n"
          "    note.textContent = \"The web player was not found at \" + document.scripts[0].src;\n"
          "    stage.appendChild(note);\n"
          "  }\n"
          "</script>\n"
          "</body>\n"
          "</html>\n";
}

} // namespace brindlecast::webpage
