/*
 * Gathers a GIF's summary values: file size, screen size, background colour, deepest colour table,
 * version and whether any frame is transparent. They come either from a file, stepping over each
 * frame's image data without decoding it, or from a GifImage already in memory. Both paths start
 * with screenInfo and then fold each frame in through countFrame. One anyTable flag is shared
 * across those calls.
 */
#include "imaging/GifInfoReader.h"

#include "imaging/GifFrameReader.h"

#include <algorithm>
#include <system_error>

namespace brindlecast::imaging
{

namespace
{

    // 0 for an absent table, else the smallest n >= 1 with 2^n >= its entry count.
    int tableDepth(const GifColorMap& colors)
    {
        if (colors.empty())
            return 0;
        // Example: 5 entries gives depth 3, since 2 and 4 fall short and 8 covers them. 1 entry
        // gives 1, and 256 entries give 8.
        int depth = 1;
        while ((std::size_t { 1 } << depth) < colors.size())
            ++depth;
        return depth;
    }

    void countTable(GifInfo& info, const GifColorMap& colors, bool& anyTable)
    {
        if (colors.empty())
            return;
        const int depth = tableDepth(colors);
        info.bitsPerPixel = std::max(info.bitsPerPixel, depth);
        // The first table seen replaces the default colorResolution; later tables can only raise
        // it. Example: tables of 4, then 16 entries give bitsPerPixel 4 and colorResolution 3.
        info.colorResolution = anyTable ? std::max(info.colorResolution, depth - 1) : depth - 1;
        anyTable = true;
    }

    // What the values take from the logical screen; `anyTable` tells whether a table was seen.
    GifInfo screenInfo(const GifScreen& screen, std::uintmax_t fileSize, bool& anyTable)
    {
        GifInfo info;
        info.fileSize = fileSize;
        info.width = screen.width;
        info.height = screen.height;
        info.backgroundColor = screen.backgroundColor();
        countTable(info, screen.globalColorMap, anyTable);
        return info;
    }

    void countFrame(GifInfo& info, const GifFrame& frame, bool& anyTable)
    {
        countTable(info, frame.localColorMap, anyTable);
        // Any frame with extension blocks makes the file version 2, matching the writer's choice.
        info.version = std::max(info.version, frame.extensions.empty() ? 1 : 2);
        info.transparent = info.transparent || frame.transparentIndex().has_value();
    }

    Result<std::uintmax_t> fileSizeOf(const std::filesystem::path& path)
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error)
            return Error { ErrorCode::FileNotRead,
                path.string() + ": cannot read the file size: " + error.message() };
        return size;
    }

} // namespace

Result<GifInfo> readGifInfo(const std::filesystem::path& path)
{
    auto opened = GifFrameReader::open(path);
    if (!opened)
        return opened.error();
    // The size is read only after a successful open, so a file that is not a readable GIF reports
    // that error first.
    const auto fileSize = fileSizeOf(path);
    if (!fileSize)
        return fileSize.error();
    GifFrameReader& reader = opened.value();
    bool anyTable = false;
    GifInfo info = screenInfo(reader.screen(), fileSize.value(), anyTable);
    while (true) {
        // None of the values needs a raster.
        auto frame = reader.nextWithoutRaster();
        if (!frame)
            return frame.error();
        if (!frame.value())
            return info;
        countFrame(info, *frame.value(), anyTable);
    }
}

// Builds the same values from frames already loaded; the caller supplies the file size.
GifInfo gifInfoOf(const GifImage& image, std::uintmax_t fileSize)
{
    bool anyTable = false;
    GifInfo info = screenInfo(image.screen, fileSize, anyTable);
    for (const GifFrame& frame : image.frames)
        countFrame(info, frame, anyTable);
    return info;
}

Result<GifInfo> gifInfoOf(const GifImage& image, const std::filesystem::path& path)
{
    const auto fileSize = fileSizeOf(path);
    if (!fileSize)
        return fileSize.error();
    return gifInfoOf(image, fileSize.value());
}

} // namespace brindlecast::imaging
