#pragma once

#include "imaging/PictureFormat.h"

#include <array>
#include <string>

namespace brindlecast
{

// Paths are native "/" paths. The extension is the text from the last dot of the file name
// part, dot included; a dot in a folder name does not count.

enum class ImageKind { Gif, Jpeg, Png, Webp, Unsupported };

// The extensions of the picture files taken, in lower case: what the file dialogs offer, the
// image list takes and the conversions, the preview and the information read.
inline constexpr std::array<const char*, 1> kGifExtensions { ".gif" };
inline constexpr std::array<const char*, 4> kJpegExtensions { ".jpg", ".jpeg", ".jpe", ".jfif" };
using imaging::kPngExtensions; // an animated PNG is a PNG file
using imaging::kWebpExtensions;

// The one place that tells a picture's kind: by its file name's extension, without regard to
// case; every other extension is unsupported.
ImageKind ImageKindOf(const std::string& path);

std::string FolderPart(const std::string& path); // with the trailing "/", or empty
std::string FileNamePart(const std::string& path);
std::string WithoutExtension(const std::string& path);

// The path without "." and ".." steps and without repeated slashes, as the report shows paths:
// "/a/b/../out/x.swf" is "/a/out/x.swf". Made from the text alone, without the file system.
std::string NormalPath(const std::string& path);

// The movie that "1 SWF For each Gif" writes for frame `frameNumber` (from 1) of a source with
// `frameCount` pictures: "anim_F2.swf" beside "anim.gif", or "photo.swf" for a single picture.
std::string EachImageMovieName(const std::string& sourcePath, int frameNumber, int frameCount);

// The name a movie takes when `moviePath` was already written in the same run: "photo_2.swf"
// for number 2.
std::string NumberedMovieName(const std::string& moviePath, int number);

// The name "SWF Image Library" exports that picture under: "anim_F2", or "photo".
std::string LibraryExportName(const std::string& sourcePath, int frameNumber, int frameCount);

// The splitter's name of frame `frameNumber` (from 1), without extension: "walk_F1" for
// "walk.gif", "walk.anim_F1" for "walk.anim.gif", in the source's folder.
std::string SplitFrameName(const std::string& sourcePath, int frameNumber);

// Whether an output names a file: "sub/", "." and ".." name folders, and ".swf" alone would
// give a hidden movie without a name.
bool NamesAFile(const std::string& output);

// A bare or relative name is taken from `baseFolder` (ending in "/"); the extension becomes
// ".swf" (added when missing); the result is a normal path.
std::string ResolveOutputPath(const std::string& output, const std::string& baseFolder);

} // namespace brindlecast
