#include "app/player/MovieLoading.h"

#include "app/paths/PathText.h"
#include "swfread/SwfMovie.h"

#include <filesystem>

namespace brindlecast::app
{

LoadedMovie loadMovie(const QString& path)
{
    LoadedMovie loaded;
    auto movie = swfread::readSwfFile(std::filesystem::path(PathBytes(path)));
    if (!movie) {
        loaded.error = PathText(movie.error());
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
