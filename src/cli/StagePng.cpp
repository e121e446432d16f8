#include "cli/StagePng.h"

#include <QBuffer>
#include <QImageWriter>

namespace brindlecast
{

Result<QByteArray> EncodeStagePng(const QImage& stage, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Drawn over an opaque background, the stage's premultiplied pixels are already RGB32's:
    // taken as they are, without the conversion Qt spreads over threads of its own and waits
    // for, also when none can be started.
    QImage opaque = stage;
    if (!opaque.reinterpretAsFormat(QImage::Format_RGB32))
        return Error { ErrorCode::OutOfMemory, path + ": out of memory encoding the picture" };
    QImageWriter writer(&buffer, "png");
    if (!writer.write(opaque))
        return Error { ErrorCode::ImageNotWritten,
            path + ": cannot encode the picture (" + writer.errorString().toStdString() + ")" };
    return png;
}

} // namespace brindlecast
