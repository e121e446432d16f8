#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace brindlecast
{

// A drawn stage (opaque, premultiplied) as the bytes of an RGB PNG file; the error names `path`,
// the file it is meant for.
Result<QByteArray> EncodeStagePng(const QImage& stage, const std::string& path);

} // namespace brindlecast
