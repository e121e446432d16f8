#include "app/player/MovieLoading.h"

#include "swfread/SwfMovie.h"

#include <filesystem>

namespace brindlecast::app
{

LoadedMovie loadMovie(const QString& path)
{
    LoadedMovie loaded;
    auto movie = swfread::readSwfFile(std::filesystem::path(path.toStdString()));
    if (!movie) {
        loaded.error = QString::fromStdString(movie.error().detail);
        return loaded;
    }
    loaded.renderer = std::make_shared<player::MovieRenderer>(std::move(movie).value());
    loaded.firstFrame = loaded.renderer->render(0);
    if (!loaded.firstFrame.error.empty()) {
        loaded.error = path + ": " + QString::fromStdString(loaded.firstFrame.error);
        loaded.renderer.reset();
        return loaded;
    }
    loaded.content = loaded.renderer->contentBounds(0);
    return loaded;
}

} // namespace brindlecast::app
