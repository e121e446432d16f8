/*
 * Holds the steps that every packing mode shares. The constructor records the run's pictures and
 * project file as protected inputs and starts the compression pool. ConvertImages walks the list
 * and hands each image, by kind, to the mode's AddGif, AddJpeg or AddPicture. The helpers turn
 * refusals and failures into report lines and also pass them to the host. HasIdsFor sets the
 * left-out flag during the run, and WarnOfLeftOutPictures reads it.
 */
#include "conversion/PackingRun.h"

#include "conversion/ImagePaths.h"
#include "swfwrite/CharacterIds.h"
#include "swfwrite/ExceptionText.h"
#include "webpage/MoviePageWriter.h"

#include <utility>

namespace brindlecast
{

namespace
{
    // Jobs queued or running per thread: enough to keep every thread busy while the run's
    // thread decodes the next frame.
    constexpr std::size_t kJobsPerThread = 2;
    // Bitmap bytes queued or being compressed, whatever the thread count, so that more cores do
    // not take more memory; a larger bitmap is compressed on the run's thread.
    constexpr std::size_t kBytesInFlight = std::size_t { 64 } << 20;

    // Example: 4 threads give a pool of up to 8 jobs and 64 MiB of bitmap bytes. One thread, an
    // exception while creating the pool, or a pool that started no threads all give null, so the
    // run compresses on its own thread.
    std::unique_ptr<CompressionPool> MakeCompressionPool(unsigned threads)
    {
        if (threads <= 1)
            return nullptr;
        // Short of memory or threads, the run compresses on its own thread: the same bytes.
        try {
            auto pool = std::make_unique<CompressionPool>(
                threads, kJobsPerThread * threads, kBytesInFlight);
            if (pool->Threads() > 0)
                return pool;
        } catch (...) {
        }
        return nullptr;
    }
} // namespace

PackingRun::PackingRun(Project runProject, ConversionHost& runHost)
    : project(std::move(runProject))
    , host(runHost)
    , report(runHost)
    , compressionPool(MakeCompressionPool(runHost.CompressionThreads()))
{
    // Taken before anything is written, so that the movies of this run never count as inputs.
    for (const std::string& image : project.images)
        inputs.add(image, "it is one of the pictures converted");
    if (const std::string projectFile = host.ProjectFile(); !projectFile.empty())
        inputs.add(projectFile, "it is the project file");
}

std::size_t PackingRun::CompressionWindow() const
{
    return compressionPool ? compressionPool->Window() : 0;
}

// The flag only ever turns on, so several pictures left out still give a single warning.
bool PackingRun::HasIdsFor(const CharacterIds& movieIds, U32 characters)
{
    if (movieIds.Left() >= characters)
        return true;
    picturesLeftOut = true;
    return false;
}

void PackingRun::WarnOfLeftOutPictures()
{
    if (picturesLeftOut)
        report.TooManyCharacters();
}

bool PackingRun::ConvertImages(RunProgress& progress)
{
    const auto& images = project.images;
    // The cancel is checked before each image. It is checked again after the loop, so a cancel
    // requested during the last image still counts.
    for (std::size_t i = 0; i < images.size() && !host.CancelRequested(); ++i) {
        progress.BeforeImage(static_cast<int>(i));
        ConvertImage(images[i]);
    }
    return host.CancelRequested();
}

void PackingRun::ConvertImage(const std::string& path)
{
    try {
        switch (ImageKindOf(path)) {
        case ImageKind::Gif:
            return AddGif(path);
        case ImageKind::Jpeg:
            return AddJpeg(path);
        case ImageKind::Png:
        case ImageKind::Webp:
            return AddPicture(path);
        case ImageKind::Unsupported:
            return report.UnsupportedImageType(path);
        }
    } catch (...) {
        // The detail is the path followed by the exception's text, such as "a.png: " and then the
        // message. It is built before ImageStopped lets the mode settle what it wrote.
        const std::string detail = path + ": " + CurrentExceptionText();
        ImageStopped();
        ImageFailed(path, detail);
    }
}

std::string PackingRun::OutputPath()
{
    return ResolveOutputPath(project.outputName, host.OutputFolder());
}

std::string PackingRun::ResolveOutput()
{
    const std::string path = OutputPath();
    // The host hears of the path only when the output folder or the extension changed it.
    if (path != project.outputName)
        host.OutputPathChanged(path);
    return path;
}

bool PackingRun::RefusedOverInput(const std::string& moviePath)
{
    const Result<void> allowed = inputs.check(moviePath);
    if (allowed)
        return false;
    MovieFailed(moviePath, allowed.error().detail);
    return true;
}

void PackingRun::ImageFailed(const std::string& path, const std::string& detail)
{
    report.ImageNotLoaded(path, detail);
    host.ExplainFailure(detail);
}

void PackingRun::MovieFailed(const std::string& path, const std::string& detail)
{
    report.MovieNotWritten(path, detail);
    host.ExplainFailure(detail);
}

void PackingRun::WriteWebPage(const std::string& moviePath, RunReportWriter::Stamp stamp)
{
    if (!project.webPage)
        return;
    const std::string pagePath = webpage::moviePagePath(moviePath);
    const Result<void> allowed = inputs.check(pagePath);
    // A refused page path carries its error into `written`, so it is reported the same way as any
    // failure to write.
    const Result<webpage::WrittenPage> written = allowed
        ? webpage::writeMoviePage(moviePath, project.webPlayerUrl)
        : Result<webpage::WrittenPage>(allowed.error());
    if (!written) {
        report.WebPageNotWritten(pagePath, written.error().detail);
        return host.ExplainFailure(written.error().detail);
    }
    report.WebPageCreated(moviePath, written.value().pagePath, stamp);
    using Player = webpage::WrittenPage::Player;
    // A player outcome that is neither copied nor missing gets no report line.
    if (written.value().player == Player::Copied)
        report.WebPlayerCopied(moviePath, written.value().playerFolder, stamp);
    else if (written.value().player == Player::Missing)
        report.WebPlayerMissing(written.value().playerFolder);
}

} // namespace brindlecast
