/*
 * Checks the HTML that moviePageHtml builds for a movie and the script address that
 * playerScriptUrl derives from a player location. One test looks for each expected fragment in the
 * generated page, one feeds hostile names, and one runs a table of player addresses.
 */
#include "webpage/MoviePage.h"

#include <gtest/gtest.h>

using brindlecast::webpage::MoviePage;
using brindlecast::webpage::moviePageHtml;
using brindlecast::webpage::playerScriptUrl;

namespace
{

// Plain substring test, so fragments may appear anywhere in the page.
bool Holds(const std::string& page, const std::string& part)
{
    return page.find(part) != std::string::npos;
}

} // namespace

TEST(MoviePage, ShowsTheMovieAtItsStageSizeAndColourAtOnce)
{
    // With no player given, the script is loaded from "ruffle/ruffle.js"; the bytes 0x33, 0x66 and
    // 0x99 give "#336699" both in the CSS and in the player's options.
    const std::string page = moviePageHtml({ .movieFileName = "walk.swf",
        .title = "walk",
        .width = 320,
        .height = 240,
        .red = 0x33,
        .green = 0x66,
        .blue = 0x99 });
    for (const char* part : { "<title>walk</title>", "width: 320px; height: 240px;",
             "background: #336699;", "<script src=\"ruffle/ruffle.js\"></script>",
             "url: \"walk.swf\", autoplay: \"on\", splashScreen: false, unmuteOverlay: \"hidden\"",
             "letterbox: \"off\", backgroundColor: \"#336699\"", "<noscript>",
             "<a href=\"walk.swf\">walk.swf</a>" })
        EXPECT_TRUE(Holds(page, part)) << part << "\n" << page;
}

// A file's name may hold anything but "/": in the text it is escaped, in addresses
// percent-encoded, so it can neither end an element nor a script's string.
TEST(MoviePage, KeepsNamesFromBreakingThePage)
{
    const std::string page = moviePageHtml({ .movieFileName = "a \"b\" <c>&'d\\e.swf",
        .title = "a \"b\" <c>&'d\\e",
        .width = 1,
        .height = 1,
        .player = "https://example.com/x\"y/" });
    EXPECT_TRUE(Holds(page, "<title>a &quot;b&quot; &lt;c&gt;&amp;&#39;d\\e</title>")) << page;
    // Each unsafe byte becomes its hex code: space %20, quote %22, < %3C, > %3E, & %26, ' %27,
    // backslash %5C.
    EXPECT_TRUE(Holds(page, "url: \"a%20%22b%22%20%3Cc%3E%26%27d%5Ce.swf\"")) << page;
    // A quote in the player address is entity-escaped inside the attribute, not percent-encoded.
    EXPECT_TRUE(Holds(page, "<script src=\"https://example.com/x&quot;y/ruffle.js\">")) << page;
    EXPECT_FALSE(Holds(page, "<c>"));
}

TEST(MoviePage, FindsThePlayerScriptOfAnAddress)
{
    // A trailing slash is not doubled, and an address already ending in ".js" is kept as it is.
    const struct {
        const char* player;
        const char* script;
    } cases[] = {
        { "ruffle", "ruffle/ruffle.js" },
        { "/static/ruffle/", "/static/ruffle/ruffle.js" },
        { "https://unpkg.com/@ruffle-rs/ruffle", "https://unpkg.com/@ruffle-rs/ruffle/ruffle.js" },
        { "https://cdn.example/ruffle/ruffle.js", "https://cdn.example/ruffle/ruffle.js" },
        { "player.js", "player.js" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(playerScriptUrl(c.player), c.script) << c.player;
}
