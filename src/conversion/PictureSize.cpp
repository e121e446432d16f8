/*
 * Reads only a picture's width and height, using the header reader for its kind and without
 * decoding the image; any failure gives no size.
 */
#include "conversion/PictureSize.h"

#include "conversion/ImagePaths.h"
#include "imaging/GifFrameReader.h"
#include "imaging/JpegImage.h"
#include "imaging/PictureFrames.h"

namespace brindlecast
{

namespace
{
    std::optional<PictureSize> ReadSize(const std::string& path, ImageKind kind)
    {
        switch (kind) {
        case ImageKind::Gif:
            // A GIF's size is its logical screen, not the size of any one frame.
            if (const auto gif = imaging::GifFrameReader::open(path))
                return PictureSize { gif.value().screen().width, gif.value().screen().height };
            break;
        case ImageKind::Jpeg:
            if (const auto jpeg = imaging::JpegImage::readHeader(path))
                return PictureSize { jpeg.value().width, jpeg.value().height };
            break;
        case ImageKind::Png:
        case ImageKind::Webp:
            if (const auto picture = imaging::ReadPictureHeader(path))
                return PictureSize { picture.value().width, picture.value().height };
            break;
        // Unsupported kinds fall through to no size, the same as a reader that fails.
        case ImageKind::Unsupported:
            break;
        }
        return std::nullopt;
    }
} // namespace

std::optional<PictureSize> ReadPictureSize(const std::string& path, ImageKind kind)
{
    // A picture that cannot be measured, for lack of memory too, is reported when it is read.
    try {
        // The try covers every reader, so callers only ever see an empty optional, never an
        // exception.
        return ReadSize(path, kind);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace brindlecast
