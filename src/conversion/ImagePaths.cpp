/*
 * Splits "/" paths into folder, file name and extension by their text alone, then builds from
 * these parts the movie, export and frame names that the conversions use. It also checks output
 * paths and resolves them. FileNameStart and ExtensionStart return offsets that the public
 * functions cut with substr, and an extension offset equal to the path's size means there is no
 * extension.
 */
#include "conversion/ImagePaths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace brindlecast
{
namespace
{

    std::string::size_type FileNameStart(const std::string& path)
    {
        const auto slash = path.rfind('/');
        // With no slash, the name starts at offset 0.
        return slash == std::string::npos ? 0 : slash + 1;
    }

    std::string::size_type ExtensionStart(const std::string& path)
    {
        const auto dot = path.rfind('.');
        // In "a.b/c" the dot lies before the name, so there is no extension. For ".swf" the dot
        // starts the name, so the whole name is the extension.
        return dot == std::string::npos || dot < FileNameStart(path) ? path.size() : dot;
    }

    std::string FrameSuffix(int frameNumber, int frameCount)
    {
        // A source with a single picture gets no suffix, and frame numbers are used exactly as
        // given.
        return frameCount >= 2 ? "_F" + std::to_string(frameNumber) : std::string();
    }

} // namespace

ImageKind ImageKindOf(const std::string& path)
{
    // The case is folded, so ".GIF" matches ".gif".
    std::string extension = path.substr(ExtensionStart(path));
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto named = [&extension](const auto& extensions) {
        return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    };
    if (named(kGifExtensions))
        return ImageKind::Gif;
    if (named(kJpegExtensions))
        return ImageKind::Jpeg;
    // GIF and JPEG are told by their own tables. Any other format that PictureFormatNamed
    // recognises and that is not PNG is taken as WebP.
    if (const auto format = imaging::PictureFormatNamed(path))
        return *format == imaging::PictureFormat::Png ? ImageKind::Png : ImageKind::Webp;
    return ImageKind::Unsupported;
}

std::string FolderPart(const std::string& path)
{
    return path.substr(0, FileNameStart(path));
}

std::string FileNamePart(const std::string& path)
{
    return path.substr(FileNameStart(path));
}

std::string WithoutExtension(const std::string& path)
{
    return path.substr(0, ExtensionStart(path));
}

std::string NormalPath(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

std::string EachImageMovieName(const std::string& sourcePath, int frameNumber, int frameCount)
{
    return NormalPath(WithoutExtension(sourcePath) + FrameSuffix(frameNumber, frameCount) + ".swf");
}

std::string NumberedMovieName(const std::string& moviePath, int number)
{
    // The result is not normalised, unlike EachImageMovieName.
    return WithoutExtension(moviePath) + "_" + std::to_string(number) + ".swf";
}

std::string LibraryExportName(const std::string& sourcePath, int frameNumber, int frameCount)
{
    return WithoutExtension(FileNamePart(sourcePath)) + FrameSuffix(frameNumber, frameCount);
}

std::string SplitFrameName(const std::string& sourcePath, int frameNumber)
{
    return WithoutExtension(sourcePath) + "_F" + std::to_string(frameNumber);
}

bool NamesAFile(const std::string& output)
{
    const std::string name = FileNamePart(output);
    // "sub/" gives an empty name, and ".swf" gives an empty stem, so both return false.
    return name != "." && name != ".." && !WithoutExtension(name).empty();
}

std::string ResolveOutputPath(const std::string& output, const std::string& baseFolder)
{
    const std::string folder = FolderPart(output);
    // An absolute output ignores the base folder. For example, "out/x.mov" with the base "/work/"
    // resolves to "/work/out/x.swf".
    const std::string from = folder.starts_with('/') ? std::string() : baseFolder;
    return NormalPath(from + folder + WithoutExtension(FileNamePart(output)) + ".swf");
}

} // namespace brindlecast
