#include "cli/DrawingThreads.h"

#include "cli/CliCommands.h"
#include "fileio/FreeDescriptors.h"
#include "player/PoolThreads.h"

#include <QThread>
#include <malloc.h>

namespace brindlecast
{
namespace
{
    // Files open at once besides the threads Qt converts large pictures on: the movie, a frame
    // and its folder, the image plugins as they load.
    constexpr int kDescriptorsBesideThreads = 4;
} // namespace

bool PrepareDrawingThreads(const std::string& movie)
{
    // Each thread Qt converts pictures on needs a descriptor for its wake-ups, and ends the
    // process when it cannot have one.
    if (const Result<void> enough
        = fileio::EnsureFreeDescriptors(kDescriptorsBesideThreads + QThread::idealThreadCount());
        !enough) {
        PrintMessage(enough.error().detail);
        return false;
    }
    // Qt's painting threads allocate little: on the main heap, each costs its stack only,
    // not a heap of its own, and the address space left under a limit goes to the frames.
    mallopt(M_ARENA_MAX, 1);
    if (!player::StartPoolThreadsForTheWholeRun()) {
        PrintMessage(movie
            + ": no thread can be started to draw the frames on (the system's limit on "
              "processes or memory is reached)");
        return false;
    }
    return true;
}

} // namespace brindlecast
