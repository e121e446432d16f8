#include "imaging/JpegImage.h"

#include "fileio/WholeFileReader.h"
#include "imaging/JpegDecompressor.h"

#include <utility>

namespace brindlecast::imaging
{
namespace
{

    // Far beyond any JPEG within the pixel limits; a larger file is not read into memory.
    constexpr std::size_t kMaxFileBytes = 512ULL * 1024 * 1024;

    // Enough for the markers before the first scan of nearly every file.
    constexpr std::size_t kHeaderReadBytes = 64 * 1024;

    Result<std::vector<std::uint8_t>> named(
        Result<std::vector<std::uint8_t>> read, const std::filesystem::path& path)
    {
        if (!read)
            return fileio::NamingFile(path.string(), read.error());
        return read;
    }

} // namespace

JpegImage::JpegImage(std::vector<std::uint8_t> bytes, std::string name, JpegHeader header)
    : bytes_(std::move(bytes))
    , name_(std::move(name))
    , header_(std::move(header))
{
}

Result<JpegImage> JpegImage::load(const std::filesystem::path& path)
{
    auto bytes = named(fileio::ReadWholeFile(path, kMaxFileBytes), path);
    if (!bytes)
        return bytes.error();
    return loadBytes(std::move(bytes).value(), path.string());
}

Result<JpegImage> JpegImage::loadBytes(std::vector<std::uint8_t> bytes, const std::string& name)
{
    JpegDecompressor decompressor(bytes, name);
    auto header = decompressor.readHeader();
    if (!header)
        return header.error();
    return JpegImage(std::move(bytes), name, std::move(header).value());
}

Result<JpegHeader> JpegImage::readHeader(const std::filesystem::path& path)
{
    const auto start = named(fileio::ReadFileStart(path, kHeaderReadBytes, kMaxFileBytes), path);
    if (!start)
        return start.error();
    auto header = JpegDecompressor(start.value(), path.string()).readHeader();
    if (header || start.value().size() < kHeaderReadBytes)
        return header;
    // The markers run past the start, or the file is bad: a whole load tells which.
    auto image = load(path);
    if (!image)
        return image.error();
    return image.value().header();
}

Result<DecodedJpeg> JpegImage::decode() const
{
    return decodeToFit(width(), height());
}

Result<DecodedJpeg> JpegImage::decodeToFit(int boxWidth, int boxHeight) const
{
    // libjpeg rounds a shrunk size up.
    const auto fits = [&](int eighths) {
        return (std::int64_t { width() } * eighths + 7) / 8 <= boxWidth
            && (std::int64_t { height() } * eighths + 7) / 8 <= boxHeight;
    };
    int eighths = 8;
    while (eighths > 1 && !fits(eighths))
        --eighths;
    JpegDecompressor decompressor(bytes_, name_);
    if (auto header = decompressor.readHeader(); !header)
        return header.error();
    auto image = decompressor.decodeRgba(static_cast<unsigned>(eighths));
    if (!image)
        return image.error();
    return DecodedJpeg { std::move(image).value(), decompressor.warning() };
}

} // namespace brindlecast::imaging
