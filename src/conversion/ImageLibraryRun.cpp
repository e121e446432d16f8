/*
 * Writes one movie that holds every picture of the project as exported library symbols, each
 * picture or frame being a shape exported under a name made from its file. Run opens the
 * MovieStream, sets a white background and then converts the images; the Add overrides are the
 * per-kind hooks of PackingRun. Each picture's tags go into an open picture, closed by Commit's
 * EndPicture or taken back by DropPicture. The export names gathered over all pictures become a
 * single ExportAssets tag, written before the one ShowFrame when the movie is saved.
 */
#include "conversion/ComposedGifVisitor.h"
#include "conversion/CompositeBitmap.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifFrameBitmap.h"
#include "conversion/GifFrameBuilder.h"
#include "conversion/GifFrameVisitor.h"
#include "conversion/ImagePaths.h"
#include "conversion/JpegImageBuilder.h"
#include "conversion/MovieStream.h"
#include "conversion/PackingRun.h"
#include "conversion/PictureBuilder.h"
#include "conversion/PictureVisitor.h"
#include "conversion/Placement.h"
#include "project/Project.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/ExceptionText.h"
#include "swfwrite/ExportAssets.h"
#include "swfwrite/ExportedAsset.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/SwfString.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brindlecast
{

namespace
{

    // 2000 twips is 100 pixels at 20 twips per pixel.
    constexpr S32 kStageTwips = 2000;
    constexpr S32 kFrameRate = 12;

    // One run of "SWF Image Library". Like the one-movie mode, the movie is written while the
    // images are read, and a file that fails half-way adds neither tags nor exports.
    class ImageLibraryRun : public PackingRun
    {
    public:
        ImageLibraryRun(Project runProject, ConversionHost& runHost)
            : PackingRun(std::move(runProject), runHost)
        {
        }

        RunReport Run()
        {
            // The movie is made here rather than in the constructor, from the output path and pool
            // that the base run provides.
            movie.emplace(OutputPath(), kStageTwips, kStageTwips, kFrameRate, Pool());
            movie->Add(new SetBackgroundColor(new BackgroundColor(255, 255, 255)));
            RunProgress progress(host, static_cast<int>(project.images.size()));
            // A true result means the run was cancelled, and then no movie is saved.
            if (ConvertImages(progress))
                report.Cancelled(kCancelledLibrary, RunReportWriter::Stamp::DateAndTime);
            else
                SaveMovie();
            progress.Finish();
            return report.Report();
        }

    private:
        struct Export {
            S32 shapeId;
            std::string name;
        };

        struct ImageTags {
            TagList tags;
            S32 shapeId;
            std::vector<Export> exported;
        };

        void AddGif(const std::string& path) override
        {
            if (project.browserAnimation)
                return AddComposedGif(path);
            // The image starts from the last committed shape id, so the first frame's build can
            // refer to it.
            ImageTags image { TagList(movie->Ids()), previousId, {} };
            bool severalFrames = false;
            movie->BeginPicture();
            const auto read = VisitGifFrames(
                path,
                [&](const GifFrameVisit& visit) {
                    // The count 2 only selects the "_F" suffix; LibraryExportName checks nothing
                    // beyond two or more.
                    severalFrames = severalFrames || !visit.onlyFrame;
                    // A frame without a bitmap, or one met after the character ids run out, is
                    // skipped with no export, while later frames are still visited.
                    if (!visit.frame.yieldsBitmap() || !HasIdsFor(movie->Ids(), kPictureCharacters))
                        return;
                    // Each frame's shape id chains into the next frame's build.
                    image.shapeId = BuildGifFrame(image.tags,
                        MakeGifFrameBitmap(visit.frame, visit.screen.globalColorMap), image.shapeId,
                        movie->Pool());
                    image.exported.push_back({ image.shapeId,
                        LibraryExportName(path, visit.number, severalFrames ? 2 : 1) });
                    // The tags go into the open picture frame by frame, so a later failure can
                    // still take them back.
                    movie->Append(std::move(image.tags));
                },
                Pool());
            if (!read) {
                // The exports gathered in the local image are dropped with it, and previousId
                // keeps its old value.
                movie->DropPicture();
                return ImageFailed(path, read.error().detail);
            }
            Commit(std::move(image));
        }

        // Every frame as a browser shows it, the whole screen each; nothing is placed, so no
        // frame removes the one before.
        void AddComposedGif(const std::string& path)
        {
            ImageTags image { TagList(movie->Ids()), previousId, {} };
            bool severalFrames = false;
            movie->BeginPicture();
            const auto read = VisitComposedGifFrames(
                path,
                [&](const ComposedGifVisit& visit) {
                    severalFrames = severalFrames || !visit.onlyFrame;
                    const PixelRect screen = WholeImage(visit.canvas);
                    // An empty canvas, or running out of ids, skips the frame without failing the
                    // file.
                    if (screen.Empty() || !HasIdsFor(movie->Ids(), kPictureCharacters))
                        return;
                    // No previous id is passed here, because composed frames are never placed.
                    image.shapeId = BuildCompositePicture(
                        image.tags, MakeCompositeBitmap(visit.canvas, screen), movie->Pool());
                    image.exported.push_back({ image.shapeId,
                        LibraryExportName(path, visit.number, severalFrames ? 2 : 1) });
                    movie->Append(std::move(image.tags));
                },
                Pool());
            if (!read) {
                movie->DropPicture();
                return ImageFailed(path, read.error().detail);
            }
            Commit(std::move(image));
        }

        void AddJpeg(const std::string& path) override
        {
            auto picture = LoadJpegPicture(path);
            // The whole JPEG is loaded before any tag is made, so a load failure adds nothing to
            // the movie.
            if (!picture)
                return ImageFailed(path, picture.error().detail);
            // When ids run out, the JPEG is skipped without a failure line.
            if (!HasIdsFor(movie->Ids(), kPictureCharacters))
                return;
            ImageTags image { TagList(movie->Ids()), previousId, {} };
            // A non-zero previousId makes the builder remove that shape from the picture depth.
            image.shapeId = BuildJpegImage(image.tags, std::move(picture).value(), image.shapeId);
            image.exported.push_back({ image.shapeId, LibraryExportName(path, 1, 1) });
            Commit(std::move(image));
        }

        // Every frame exported by the name a GIF's frame takes; an animation's frames as a
        // browser shows them.
        void AddPicture(const std::string& path) override
        {
            ImageTags image { TagList(movie->Ids()), previousId, {} };
            std::string failure;
            movie->BeginPicture();
            const auto read = VisitPicture(path, [&](const PictureVisit& visit) {
                // Once one frame has failed, the frames after it are ignored; the failure is
                // reported after the visit ends.
                if (!failure.empty() || !HasIdsFor(movie->Ids(), kPictureCharacters))
                    return;
                const auto shape = BuildPicture(
                    image.tags, visit.canvas, CodingOf(visit.header, project), path, movie->Pool());
                if (!shape) {
                    failure = shape.error().detail;
                    return;
                }
                image.shapeId = shape.value();
                image.exported.push_back({ image.shapeId,
                    LibraryExportName(path, visit.number, visit.OnlyFrame() ? 1 : 2) });
                movie->Append(std::move(image.tags));
            });
            if (!read || !failure.empty()) {
                movie->DropPicture();
                // A read error takes priority. Only after a successful read is the builder's
                // failure text reported.
                return ImageFailed(path, read ? failure : read.error().detail);
            }
            Commit(std::move(image));
        }

        // A GIF's frames taken back after an exception stopped it.
        void ImageStopped() override { movie->DropPicture(); }

        void Commit(ImageTags&& image)
        {
            // Room first, so that a failure leaves neither tags nor exports of the picture.
            exports.reserve(exports.size() + image.exported.size());
            // The tags left after the last frame go into the movie before the picture is closed.
            movie->Append(std::move(image.tags));
            movie->EndPicture();
            // The id is updated only on commit, so a failed picture never becomes the previous
            // one.
            previousId = image.shapeId;
            // The reserve above means these pushes do not reallocate.
            for (auto& item : image.exported)
                exports.push_back(std::move(item));
        }

        void SaveMovie()
        {
            const std::string path = ResolveOutput();
            if (RefusedOverInput(path))
                return;
            // Making the last tags is part of writing the movie: a failure there is its error line.
            Result<void> saved;
            try {
                movie->Add(NewExportTag());
                movie->Add(new ShowFrame());
                saved = movie->Save();
            } catch (...) {
                // Any exception, including one thrown while building the tags, becomes a
                // FileNotWritten error that names the path.
                saved = Error { ErrorCode::FileNotWritten, path + ": " + CurrentExceptionText() };
            }
            if (!saved)
                return MovieFailed(path, saved.error().detail);
            // The report, the web page and the warning about left-out pictures follow only a
            // successful save.
            report.MovieCreated(path, RunReportWriter::Stamp::DateAndTime);
            WriteWebPage(path, RunReportWriter::Stamp::DateAndTime);
            WarnOfLeftOutPictures();
        }

        ExportAssets* NewExportTag() const
        {
            // The unique_ptr frees the tag if adding an asset throws. Once released, ownership
            // passes to the caller, which hands it to movie->Add.
            auto tag = std::make_unique<ExportAssets>();
            for (const auto& item : exports)
                tag->AddAsset(new ExportedAsset(
                    static_cast<U16>(item.shapeId), new SwfString(item.name.c_str())));
            return tag.release();
        }

        // This stays empty until Run emplaces it, and every Add and Commit uses it after that
        // point.
        std::optional<MovieStream> movie; // made when the run starts
        // These are the exports of committed pictures only, in commit order, and they are turned
        // into the export tag at save.
        std::vector<Export> exports; // of the pictures in the movie
        // A value of 0 means no picture has been committed yet.
        S32 previousId = 0;
    };

} // namespace

RunReport ConvertImageLibrary(Project project, ConversionHost& host)
{
    return ImageLibraryRun(std::move(project), host).Run();
}

} // namespace brindlecast
