#include "app/player/MovieLoading.h"

#include "app/paths/PathText.h"
#include "swfread/SwfMovie.h"

#include <filesystem>
#include <new>

namespace brindlecast::app
{
namespace
{

    LoadedMovie readAndDrawFirstFrame(const QString& path)
    {
        LoadedMovie loaded;
        auto movie = swfread::readSwfFile(
            std::filesystem::path(PathBytes(path)), swfread::SwfReadMode::ForPlaying);
        if (!movie) {
            loaded.error = PathText(movie.error().detail);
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

} // namespace

LoadedMovie loadMovie(const QString& path)
{
    // An allocation failure on the worker thread would reach the user-interface thread as an
    // exception of the future; it is a movie that cannot be played like any other.
    try {
        return readAndDrawFirstFrame(path);
    } catch (const std::bad_alloc&) {
        LoadedMovie failed;
        failed.error = path + QStringLiteral(": out of memory");
        return failed;
    }
}

} // namespace brindlecast::app
