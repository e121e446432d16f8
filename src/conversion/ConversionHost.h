#pragma once

#include "conversion/ImagePaths.h"

#include <algorithm>
#include <string>
#include <thread>

namespace brindlecast
{

// What a conversion run needs from the program that started it: the progress display, the
// cancel request, the clock that stamps report lines, the folder a relative output name is taken
// from and the place where a completed output name goes. The window implements it with its dialogs
// and controls, the command-line tool with standard error, and tests with a recorder.
//
// Threads: a run calls its host only from the thread that started the run, and only while the
// run goes on; that may be a worker thread. Keeping the user interface alive is the host's
// business, not the core's: the core never touches a window or an event loop. A window that
// runs the conversion on a worker thread hands progress and status over to its user-interface
// thread (a queued signal) and answers CancelRequested from a flag the user-interface thread
// sets; a host on the user-interface thread itself processes pending events in ProgressStart
// and ProgressStep.
class ConversionHost
{
public:
    virtual ~ConversionHost() = default;

    // While true the run shows no progress at all and leaves the status text alone.
    virtual bool HideProgress() const = 0;

    // Bar at 0 of `maximum`, percentage label, progress shown.
    virtual void ProgressStart(int maximum) = 0;
    // Bar and percentage label at `position`, before each image; the cancel request is polled
    // right after it.
    virtual void ProgressStep(int position) = 0;
    // Bar only, the label keeps its text.
    virtual void ProgressBar(int position) = 0;
    virtual void ProgressEnd() = 0;
    virtual void SetStatusText(const std::string& text) = 0;

    // Polled before each image; a run that sees true stops before the next one.
    virtual bool CancelRequested() = 0;

    // The user's short date, and the short date followed by the time.
    virtual std::string DateStamp() = 0;
    virtual std::string DateTimeStamp() = 0;

    // The folder, ending in "/", that a bare or relative output name is taken from: the project
    // file's folder, or for a project without a file the user's documents folder.
    virtual std::string OutputFolder() = 0;
    // The project file the run converts, empty when there is none: no movie replaces it.
    virtual std::string ProjectFile() { return {}; }
    // Whether a movie that none of the pictures reached is still written (a stage of the
    // background colour); when not, it is a movie not written.
    virtual bool WritesEmptyMovie() const { return true; }
    // The run completed the output name (folder, ".swf"); the project's `outputName` takes it.
    virtual void OutputPathChanged(const std::string& path) = 0;

    // Why an image or a movie failed, naming the file, beside the report's fixed line for it.
    virtual void ExplainFailure(const std::string& detail) = 0;

    // Threads that compress the lossless bitmaps of a movie while the run goes on; 1 compresses
    // each bitmap on the run's own thread as it is made. Every count writes the same bytes.
    virtual unsigned CompressionThreads()
    {
        return std::max(1u, std::thread::hardware_concurrency());
    }
};

} // namespace brindlecast
