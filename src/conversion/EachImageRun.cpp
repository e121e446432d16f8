#include "base/ShownText.h"
#include "conversion/AnimationDelays.h"
#include "conversion/ComposedGifVisitor.h"
#include "conversion/CompositeBitmap.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifFrameBitmap.h"
#include "conversion/GifFrameBuilder.h"
#include "conversion/GifFrameVisitor.h"
#include "conversion/GifTiming.h"
#include "conversion/ImagePaths.h"
#include "conversion/JpegImageBuilder.h"
#include "conversion/MovieAssembly.h"
#include "conversion/PackingRun.h"
#include "conversion/PictureBuilder.h"
#include "conversion/PictureVisitor.h"
#include "conversion/Placement.h"
#include "project/Project.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/DoAction.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"

#include <deque>
#include <memory>
#include <set>
#include <utility>

namespace brindlecast
{

namespace
{

    constexpr S32 kFrameRate = 12;

    // One run of "1 SWF For each Gif". Each movie is written as soon as its picture has been
    // read, so memory holds one picture at a time; a GIF that fails half-way keeps the movies
    // of its earlier frames and gets its ERROR:500 line. With compression threads, a window of
    // movies waits for their bitmaps while the next frames are read, so that several bitmaps
    // are compressed at once; an image's movies are all written before its error line and
    // before the next image, so the report and cancel keep their meaning.
    class EachImageRun : public PackingRun
    {
    public:
        EachImageRun(Project runProject, ConversionHost& runHost)
            : PackingRun(std::move(runProject), runHost)
        {
        }

        RunReport Run()
        {
            RunProgress progress(host, static_cast<int>(project.images.size()));
            if (ConvertImages(progress))
                report.Cancelled(kCancelledEachImage, RunReportWriter::Stamp::Date);
            progress.Finish();
            return report.Report();
        }

    private:
        struct WaitingMovie {
            std::unique_ptr<MovieAssembly> movie;
            std::string path;
            int width; // pixels
            int height;
            int frameRate = kFrameRate;
        };

        void AddGif(const std::string& path) override
        {
            if (project.browserAnimation)
                return AddComposedGif(path);
            const auto read = VisitGifFrames(
                path,
                [&](const GifFrameVisit& visit) {
                    auto movie = NewMovie();
                    if (visit.frame.yieldsBitmap()) {
                        TagList tags(movie->Ids());
                        const S32 shapeId = BuildGifFrame(tags,
                            MakeGifFrameBitmap(visit.frame, visit.screen.globalColorMap), 0,
                            movie->Pool());
                        tags.Add(NewPlacement(static_cast<U16>(shapeId), kPictureDepth));
                        movie->Append(std::move(tags));
                    }
                    // Whether the GIF has one frame or more is known by now.
                    const int frameCount = visit.onlyFrame ? 1 : 2;
                    Queue({ std::move(movie), EachImageMovieName(path, visit.number, frameCount),
                        visit.screen.width, visit.screen.height });
                },
                Pool());
            SaveWaitingMovies();
            ReportUnread(path, read);
        }

        // Each frame's movie shows the whole screen as a browser shows it at that frame. With
        // exact timing the movies of an animated GIF take the rate at which each of its delays
        // is a whole number of frames.
        void AddComposedGif(const std::string& path)
        {
            const int frameRate = project.exactTiming
                ? ExactFrameRate(ReadAnimationDelays(path), kFrameRate)
                : kFrameRate;
            const auto read = VisitComposedGifFrames(
                path,
                [&](const ComposedGifVisit& visit) {
                    auto movie = NewMovie();
                    const PixelRect screen = WholeImage(visit.canvas);
                    if (!screen.Empty()) {
                        TagList tags(movie->Ids());
                        const S32 shapeId = BuildCompositePicture(
                            tags, MakeCompositeBitmap(visit.canvas, screen), movie->Pool());
                        tags.Add(NewPlacement(static_cast<U16>(shapeId), kPictureDepth));
                        movie->Append(std::move(tags));
                    }
                    const int frameCount = visit.onlyFrame ? 1 : 2;
                    Queue({ std::move(movie), EachImageMovieName(path, visit.number, frameCount),
                        visit.screen.width, visit.screen.height, frameRate });
                },
                Pool());
            SaveWaitingMovies();
            ReportUnread(path, read);
        }

        // A GIF that could not be read, or that holds no image at all (a screen alone), made no
        // movie: its line says so.
        void ReportUnread(const std::string& path, const Result<int>& read)
        {
            if (!read)
                ImageFailed(path, read.error().detail);
            else if (read.value() == 0)
                ImageFailed(path, ShownName(path) + ": the GIF holds no image");
        }

        void AddJpeg(const std::string& path) override
        {
            auto picture = LoadJpegPicture(path);
            if (!picture)
                return ImageFailed(path, picture.error().detail);
            const int width = picture.value().width, height = picture.value().height;
            auto movie = NewMovie();
            TagList tags(movie->Ids());
            const S32 shapeId = BuildJpegImage(tags, std::move(picture).value(), 0);
            tags.Add(NewPlacement(static_cast<U16>(shapeId), kPictureDepth));
            movie->Append(std::move(tags));
            Queue({ std::move(movie), EachImageMovieName(path, 1, 1), width, height });
            SaveWaitingMovies();
        }

        // A movie per frame, named as a GIF's; an animation's frames as a browser shows them,
        // at the rate exact timing chooses for its delays, as a GIF's.
        void AddPicture(const std::string& path) override
        {
            const int frameRate = project.exactTiming
                ? ExactFrameRateFor(ReadPictureDelays(path), kFrameRate)
                : kFrameRate;
            std::string failure;
            const auto read = VisitPicture(path, [&](const PictureVisit& visit) {
                if (!failure.empty())
                    return;
                auto movie = NewMovie();
                TagList tags(movie->Ids());
                const auto shape = BuildPicture(
                    tags, visit.canvas, CodingOf(visit.header, project), path, movie->Pool());
                if (!shape) {
                    failure = shape.error().detail;
                    return;
                }
                tags.Add(NewPlacement(static_cast<U16>(shape.value()), kPictureDepth));
                movie->Append(std::move(tags));
                Queue({ std::move(movie),
                    EachImageMovieName(path, visit.number, visit.OnlyFrame() ? 1 : 2),
                    visit.canvas.width, visit.canvas.height, frameRate });
            });
            SaveWaitingMovies();
            if (!read || !failure.empty())
                ImageFailed(path, read ? failure : read.error().detail);
        }

        // A movie on a white background. Its characters are numbered from one, although the
        // movies before it may still wait to be written.
        std::unique_ptr<MovieAssembly> NewMovie()
        {
            auto movie = std::make_unique<MovieAssembly>(Pool());
            movie->Add(new SetBackgroundColor(new BackgroundColor(255, 255, 255)));
            return movie;
        }

        // The frames of a GIF stopped half-way keep their movies, as when its file is cut.
        void ImageStopped() override { SaveWaitingMovies(); }

        void Queue(WaitingMovie waiting)
        {
            if (project.stopAtEnd)
                waiting.movie->Add(new DoAction({ kActionStop }));
            waiting.movie->Add(new ShowFrame());
            waitingMovies.push_back(std::move(waiting));
            if (waitingMovies.size() > CompressionWindow())
                SaveOldest();
        }

        void SaveWaitingMovies()
        {
            while (!waitingMovies.empty())
                SaveOldest();
        }

        void SaveOldest()
        {
            const WaitingMovie waiting = std::move(waitingMovies.front());
            waitingMovies.pop_front();
            const std::string path = UnwrittenName(waiting.path);
            if (RefusedOverInput(path))
                return;
            const auto saved = waiting.movie->Save(
                path, 20 * waiting.width, 20 * waiting.height, waiting.frameRate);
            if (!saved)
                return MovieFailed(path, saved.error().detail);
            writtenNames.insert(path);
            report.MovieCreated(path, RunReportWriter::Stamp::DateAndTime);
            if (waiting.frameRate != kFrameRate)
                report.FrameRateChosen(
                    path, waiting.frameRate, RunReportWriter::Stamp::DateAndTime);
            WriteWebPage(path, RunReportWriter::Stamp::DateAndTime);
        }

        // Two pictures may name the same movie ("irix.gif" and "irix.jpg", frame 1 of "c.gif"
        // and "c_F1.gif"): the later one takes the next number rather than replace the earlier.
        std::string UnwrittenName(const std::string& path) const
        {
            std::string name = path;
            for (int number = 2; writtenNames.contains(name); ++number)
                name = NumberedMovieName(path, number);
            return name;
        }

        std::deque<WaitingMovie> waitingMovies;
        std::set<std::string> writtenNames; // movies this run has written
    };

} // namespace

RunReport ConvertEachImage(Project project, ConversionHost& host)
{
    return EachImageRun(std::move(project), host).Run();
}

} // namespace brindlecast
