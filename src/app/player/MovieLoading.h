#pragma once

#include "player/MovieRenderer.h"

#include <QRectF>
#include <QString>
#include <memory>

namespace brindlecast::app
{

// A movie read and ready to play: the renderer with its first frame drawn and the bounds of
// that frame's content. Made on a worker thread, then handed to the user-interface thread,
// which alone uses it from then on.
struct LoadedMovie {
    std::shared_ptr<player::MovieRenderer> renderer;
    player::RenderedFrame firstFrame;
    QRectF content; // pixels
    QString error; // why the file cannot be played; empty when it can
};

// Reads the file and draws its first frame. A file that is missing, is not a movie, whose
// stage or first frame cannot be drawn or that needs more memory than there is gives an error.
LoadedMovie loadMovie(const QString& path);

} // namespace brindlecast::app
