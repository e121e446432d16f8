#pragma once

#include "conversion/ConversionHost.h"
#include "conversion/RunProgress.h"
#include "conversion/RunReportWriter.h"
#include "fileio/ProtectedFiles.h"
#include "project/Project.h"
#include "swfwrite/CompressionPool.h"

#include <memory>
#include <string>

namespace brindlecast
{

class CharacterIds;

// What the three packing modes share: the loop over the image list with the cancel check and
// the progress step before each image, the dispatch on the image type, the output name, the
// report lines of failures and the threads that compress lossless bitmaps. A run owns its copy of
// the project, so the program may change its own while the run goes on.
class PackingRun
{
public:
    virtual ~PackingRun() = default;
    PackingRun(const PackingRun&) = delete;
    PackingRun& operator=(const PackingRun&) = delete;

protected:
    PackingRun(Project project, ConversionHost& host);

    // Converts the images in list order until the user cancels; true when a cancel was
    // requested, also during the last image. Whatever stops one image (an exception, lack of
    // memory included) gives its error line, and the run goes on with the next.
    bool ConvertImages(RunProgress& progress);
    // The project's output name completed (the host's output folder, ".swf").
    std::string OutputPath();
    // The same, handed to the host when it changed.
    std::string ResolveOutput();
    // A movie about to be written over one of the run's pictures or its project file gets its
    // error line instead; true when it did.
    bool RefusedOverInput(const std::string& moviePath);
    // Whether the movie has ids left for `characters` more; a picture that would need more is
    // left out, and WarnOfLeftOutPictures says so once.
    bool HasIdsFor(const CharacterIds& movieIds, U32 characters);
    void WarnOfLeftOutPictures();
    void ImageFailed(const std::string& path, const std::string& detail);
    void MovieFailed(const std::string& path, const std::string& detail);
    // With the project's web page option, the page beside the movie just written, and its
    // report lines.
    void WriteWebPage(const std::string& moviePath, RunReportWriter::Stamp stamp);

    // The run's compression threads; null when the host asks for one thread, so that each
    // bitmap is compressed on the run's own thread as it is made.
    CompressionPool* Pool() { return compressionPool.get(); }
    // Bitmap jobs queued or running at once on the pool, 0 without one.
    std::size_t CompressionWindow() const;

    virtual void AddGif(const std::string& path) = 0;
    virtual void AddJpeg(const std::string& path) = 0;
    // A PNG, animated PNG or WebP picture.
    virtual void AddPicture(const std::string& path) = 0;
    // After an exception stopped an image, before its error line: a mode that writes while it
    // reads an image settles what it wrote (the movies completed are kept, a picture's tags in
    // a movie taken back).
    virtual void ImageStopped() { }

    const Project project;
    ConversionHost& host;
    RunReportWriter report;

private:
    void ConvertImage(const std::string& path);

    std::unique_ptr<CompressionPool> compressionPool;
    bool picturesLeftOut = false;
    fileio::ProtectedFiles inputs;
};

} // namespace brindlecast
