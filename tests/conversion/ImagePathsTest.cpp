/*
 * Table-driven tests of the path helpers. They cover how an image's kind is read from its
 * extension and how per-image movies, library export names and split frames are named. They also
 * cover how an output name is completed and normalised against an output folder. Each table is
 * walked with EXPECT_EQ, and the input is streamed so that a failure names its case.
 */
#include "conversion/ImagePaths.h"

#include <gtest/gtest.h>

using namespace brindlecast;

TEST(ImagePaths, KindComesFromTheFileNameExtensionInAnyCase)
{
    // Only the text after the last dot of the last path component decides the kind, so b.tar.gif
    // is a GIF and /a.png/b is not a PNG. The extension is matched in any case, and near misses
    // such as jpgx or jp are unsupported.
    const struct {
        const char* path;
        ImageKind kind;
    } cases[] = {
        { "/a/b.gif", ImageKind::Gif },
        { "/a/b.GiF", ImageKind::Gif },
        { "/a/b.jpg", ImageKind::Jpeg },
        { "/a/b.JPG", ImageKind::Jpeg },
        { "/a/b.jpeg", ImageKind::Jpeg },
        { "/a/b.JPE", ImageKind::Jpeg },
        { "/a/b.jfif", ImageKind::Jpeg },
        { "/a/b.jpgx", ImageKind::Unsupported },
        { "/a/b.jp", ImageKind::Unsupported },
        { "/a/b.png", ImageKind::Png },
        { "/a/b.APNG", ImageKind::Png },
        { "/a/b.WebP", ImageKind::Webp },
        { "/a/b.webpx", ImageKind::Unsupported },
        { "/a.png/b", ImageKind::Unsupported },
        { "/a/b", ImageKind::Unsupported },
        { "/a.gif/b", ImageKind::Unsupported }, // a dot in a folder name does not count
        { "/a/b.tar.gif", ImageKind::Gif },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageKindOf(c.path), c.kind) << c.path;
}

TEST(ImagePaths, EachImageMoviesAreNamedAfterTheirSourceAndFrame)
{
    // With one frame the name is the source's stem. With more frames, _F and the 1-based frame
    // number are added. The path is normalised first, so old/.. and ./ drop out of the movie name.
    const struct {
        const char* source;
        int frame;
        int frames;
        const char* movie;
        const char* exportName;
    } cases[] = {
        { "/pics/photo.jpg", 1, 1, "/pics/photo.swf", "photo" },
        { "/pics/logo.gif", 1, 1, "/pics/logo.swf", "logo" },
        { "/pics/anim.gif", 1, 3, "/pics/anim_F1.swf", "anim_F1" },
        { "/pics/anim.gif", 3, 3, "/pics/anim_F3.swf", "anim_F3" },
        { "/pics/walk.anim.gif", 2, 2, "/pics/walk.anim_F2.swf", "walk.anim_F2" },
        { "/my.pics/noext", 1, 1, "/my.pics/noext.swf", "noext" },
        { "/pics/old/../new/./photo.jpg", 1, 1, "/pics/new/photo.swf", "photo" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EachImageMovieName(c.source, c.frame, c.frames), c.movie) << c.source;
        EXPECT_EQ(LibraryExportName(c.source, c.frame, c.frames), c.exportName) << c.source;
    }
}

// Split frames always take the _F suffix, with no frame count to leave it off. Only the last
// extension goes, so walk.anim.gif keeps walk.anim.
TEST(ImagePaths, SplitFramesAreNamedAfterTheSourceWithoutItsLastExtension)
{
    const struct {
        const char* source;
        int frame;
        const char* name;
    } cases[] = {
        { "/art/walk.gif", 1, "/art/walk_F1" },
        { "/art/walk.gif", 12, "/art/walk_F12" },
        { "/art/walk.anim.gif", 1, "/art/walk.anim_F1" },
        { "/my.art/walk", 2, "/my.art/walk_F2" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitFrameName(c.source, c.frame), c.name) << c.source;
}

TEST(ImagePaths, OutputResolutionCompletesFolderAndExtension)
{
    // The folder is passed with its trailing slash. Any extension, even .gif or upper-case .SWF,
    // becomes lower-case .swf, and an empty name still gets one: /opt/bc/.swf.
    const struct {
        const char* output;
        const char* resolved;
    } cases[] = {
        { "movie", "/opt/bc/movie.swf" },
        { "movie.SWF", "/opt/bc/movie.swf" },
        { "movie.gif", "/opt/bc/movie.swf" },
        { "", "/opt/bc/.swf" },
        { "/out/m.swf", "/out/m.swf" },
        { "/out.d/m", "/out.d/m.swf" },
        // Relative names are taken from the folder too, never from the current one.
        { "sub/m.swf", "/opt/bc/sub/m.swf" },
        // Shown and written in normal form.
        { "/a/b/../out/x.swf", "/a/out/x.swf" },
        { "/a//out/./x", "/a/out/x.swf" },
        { "./m.swf", "/opt/bc/m.swf" },
        { "../m.swf", "/opt/m.swf" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveOutputPath(c.output, "/opt/bc/"), c.resolved) << c.output;
}

// A name is refused when nothing stands before its extension, or when its last component is empty,
// "." or "..". This lets a caller tell that "" or ".swf" names no file, although ResolveOutputPath
// would still complete them.
TEST(ImagePaths, OutputNamesAFileOnlyWithANameBeforeItsExtension)
{
    const struct {
        const char* output;
        bool namesAFile;
    } cases[] = {
        { "/out/m.swf", true },
        { "m", true },
        { "/out/.hidden.swf", true },
        { "", false },
        { "/out/", false },
        { ".", false },
        { "/out/..", false },
        { "/out/.swf", false },
        { ".swf", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesAFile(c.output), c.namesAFile) << c.output;
}

TEST(ImagePaths, ALaterMovieOfTheSameNameIsNumbered)
{
    // The count goes after any frame suffix and before .swf, so c_F1.swf becomes c_F1_3.swf.
    EXPECT_EQ(NumberedMovieName("/pics/irix.swf", 2), "/pics/irix_2.swf");
    EXPECT_EQ(NumberedMovieName("/pics/c_F1.swf", 3), "/pics/c_F1_3.swf");
    // Each ".." removes the component before it, and "." is dropped: /a/b/../../c/./d.gif gives
    // /c/d.gif.
    EXPECT_EQ(NormalPath("/a/b/../../c/./d.gif"), "/c/d.gif");
}
