#include "base/ShownText.h"
#include "conversion/AnimationDelays.h"
#include "conversion/AnimationStage.h"
#include "conversion/ComposedGifVisitor.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifFrameBitmap.h"
#include "conversion/GifFrameBuilder.h"
#include "conversion/GifFrameVisitor.h"
#include "conversion/GifTiming.h"
#include "conversion/ImagePaths.h"
#include "conversion/JpegImageBuilder.h"
#include "conversion/LinkButtonBuilder.h"
#include "conversion/MovieStream.h"
#include "conversion/PackingRun.h"
#include "conversion/PictureBuilder.h"
#include "conversion/PictureSize.h"
#include "conversion/PictureVisitor.h"
#include "conversion/Placement.h"
#include "imaging/GifPlays.h"
#include "project/Project.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/RemoveObject.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace brindlecast
{

namespace
{

    // Red in the low byte of the project's colour value.
    BackgroundColor* NewBackgroundColor(std::int32_t colorValue)
    {
        const auto rgb = static_cast<std::uint32_t>(colorValue);
        return new BackgroundColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    }

    // Animated GIFs shown as in a browser stand above the link button's depth.
    constexpr U16 kFirstAnimationDepth = kLinkButtonDepth + 1;

    // One run of "All Gifs in 1 SWF". The movie is written while the images are read: a GIF's
    // frames go into it as they are made, and a file that fails half-way is taken back out, so
    // that it adds nothing.
    class AllInOneRun : public PackingRun
    {
    public:
        AllInOneRun(Project runProject, ConversionHost& runHost)
            : PackingRun(std::move(runProject), runHost)
        {
        }

        RunReport Run()
        {
            RunProgress progress(
                host, static_cast<int>(project.images.size()), "Automation on progress.");
            MeasureMovie();
            ChooseFrameRate();
            movie.emplace(OutputPath(), movieWidth, movieHeight, frameRate, Pool());
            if (project.stopAtEnd || RestsAtEnd())
                movie->StopAtLastFrame();
            movie->Add(new SetBackgroundColor(NewBackgroundColor(project.backgroundColor)));
            if (ConvertImages(progress)) {
                report.Cancelled(kCancelledAllInOne, RunReportWriter::Stamp::Date);
            } else {
                progress.BarOnly(static_cast<int>(project.images.size()));
                SaveMovie();
            }
            progress.Finish();
            return report.Report();
        }

    private:
        struct ImageTags {
            TagList tags;
            S32 shapeId;
            bool linkDone; // the button made, or left out
            U32 frames = 0; // show-frame tags among `tags`
        };

        // The largest picture gives the movie's size, read from the headers alone; files
        // that cannot be read are reported by the conversion itself.
        void MeasureMovie()
        {
            for (const auto& path : project.images) {
                if (const auto size = ReadPictureSize(path, ImageKindOf(path))) {
                    movieWidth = std::max(movieWidth, 20 * size->width);
                    movieHeight = std::max(movieHeight, 20 * size->height);
                }
            }
        }

        // With exact timing, the rate at which every delay of the movie's animations (GIFs
        // shown as in a browser, animated PNG and WebP pictures) is a whole number of frames;
        // the other pictures stay as long as at the project's rate.
        void ChooseFrameRate()
        {
            if (project.exactTiming) {
                std::set<imaging::FrameDelay> delays;
                for (const auto& path : project.images) {
                    const ImageKind kind = ImageKindOf(path);
                    if (kind == ImageKind::Gif && project.browserAnimation)
                        delays.merge(GifFrameDelays(ReadAnimationDelays(path)));
                    else if (kind == ImageKind::Png || kind == ImageKind::Webp)
                        delays.merge(ReadPictureDelays(path));
                }
                // Without GIFs shown as in a browser, only pictures' delays can change the rate.
                if (project.browserAnimation || !delays.empty())
                    frameRate = ExactFrameRateFor(delays, project.frameRate);
            }
            pictureFrames = FramesAtRate(project.imageDelay, project.frameRate, frameRate);
        }

        // How many times an animation plays in its turn, as a browser plays it; 0 for ever
        // (once in its turn, the movie looping), and for a still picture.
        int AnimationPlays(const std::string& path) const
        {
            switch (ImageKindOf(path)) {
            case ImageKind::Gif:
                return project.browserAnimation ? imaging::ReadGifPlays(path) : 0;
            case ImageKind::Png:
            case ImageKind::Webp: {
                const auto header = imaging::ReadPictureHeader(path);
                return header ? PicturePlays(header.value()) : 0;
            }
            default:
                return 0;
            }
        }

        static int PicturePlays(const imaging::PictureHeader& header)
        {
            return header.frameCount > 1 ? header.loopCount : 0;
        }

        // A movie of one animation that a browser plays a finite number of times rests on its
        // last frame after them, as the browser does.
        bool RestsAtEnd() const
        {
            return project.images.size() == 1 && AnimationPlays(project.images.front()) > 0;
        }

        void AddGif(const std::string& path) override
        {
            if (project.browserAnimation)
                return AddComposedGif(path);
            ImageTags image { TagList(movie->Ids()), previousId, linkDone };
            movie->BeginPicture();
            const auto read = VisitGifFrames(
                path,
                [&](const GifFrameVisit& visit) {
                    if (!HasFramesLeft(image))
                        return; // left out, with its frames
                    // An animated picture before stands above the GIF's depth.
                    if (visit.number == 1)
                        RemoveAnimation(image.tags);
                    if (visit.frame.yieldsBitmap()) {
                        if (!HasIdsFor(movie->Ids(), CharactersFor(image)))
                            return; // left out, with its frames
                        image.shapeId = BuildGifFrame(image.tags,
                            MakeGifFrameBitmap(visit.frame, visit.screen.globalColorMap),
                            image.shapeId, movie->Pool());
                        image.tags.Add(
                            NewPlacement(static_cast<U16>(image.shapeId), kPictureDepth));
                    }
                    EndPicture(image);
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
            if (!picture)
                return ImageFailed(path, picture.error().detail);
            ImageTags image { TagList(movie->Ids()), previousId, linkDone };
            if (!HasFramesLeft(image) || !HasIdsFor(movie->Ids(), CharactersFor(image)))
                return;
            RemoveAnimation(image.tags);
            image.shapeId = BuildJpegImage(image.tags, std::move(picture).value(), image.shapeId);
            image.tags.Add(NewPlacement(static_cast<U16>(image.shapeId), kPictureDepth));
            EndPicture(image);
            Commit(std::move(image));
        }

        // Each frame as a browser shows it at that time, for its own delay, as many times as a
        // browser plays it; a still GIF stays `imageDelay` frames like any picture. The picture
        // before goes with the first frame.
        void AddComposedGif(const std::string& path)
        {
            ImageTags image { TagList(movie->Ids()), previousId, linkDone };
            std::optional<AnimationStage> stage;
            movie->BeginPicture();
            Result<int> read = 0;
            const int plays = std::max(AnimationPlays(path), 1);
            for (int play = 0; play < plays && read; ++play)
                read = VisitComposedGifFrames(
                    path,
                    [&](const ComposedGifVisit& visit) {
                        if (!HasFramesLeft(image))
                            return; // left out, with its frames
                        if (!stage)
                            StartAnimation(image, stage, visit.screen.width, visit.screen.height);
                        if (!HasIdsFor(movie->Ids(), CharactersFor(image)))
                            return; // left out, with its frames
                        stage->Show(image.tags, visit.canvas);
                        EndPicture(image,
                            visit.onlyFrame ? pictureFrames
                                            : MovieFramesForGifDelay(visit.delay, frameRate));
                        movie->Append(std::move(image.tags));
                    },
                    Pool());
            if (!read) {
                movie->DropPicture();
                return ImageFailed(path, read.error().detail);
            }
            Commit(std::move(image), stage ? stage->Placed() : animationPlaced);
        }

        // A still picture like a photo; an animation always as a browser shows it, like a GIF
        // with browser animation (its frames are changes to the frame before), each frame's
        // changes stored exactly. A lossy animation's frames are whole pictures, JPEGs as in
        // the other modes, each replacing the one before: the stage keeps exact changes, which
        // a JPEG does not.
        void AddPicture(const std::string& path) override
        {
            ImageTags image { TagList(movie->Ids()), previousId, linkDone };
            std::optional<AnimationStage> stage;
            bool stillShown = false;
            std::string failure;
            PixelRect unshown; // where the canvas changed since the stage last showed it
            movie->BeginPicture();
            int play = 0;
            const auto show = [&](const PictureVisit& visit) {
                unshown = unshown.United(visit.changed);
                if (!failure.empty() || !HasFramesLeft(image))
                    return; // left out, with its frames
                const PictureCoding coding = CodingOf(visit.header, project);
                if (!visit.OnlyFrame() && !coding.asJpeg && !stage)
                    StartAnimation(image, stage, visit.canvas.width, visit.canvas.height);
                if (!HasIdsFor(movie->Ids(), CharactersFor(image)))
                    return; // left out, with its frames
                const int frames = visit.OnlyFrame()
                    ? pictureFrames
                    : MovieFramesForDelayMs(visit.delayMs, frameRate);
                if (stage) {
                    stage->ShowStraight(image.tags, visit.canvas, unshown);
                    unshown = {};
                    EndPicture(image, frames);
                } else {
                    if (play == 0 && visit.number == 1)
                        RemoveAnimation(image.tags);
                    const auto shape
                        = BuildPicture(image.tags, visit.canvas, coding, path, movie->Pool());
                    if (!shape) {
                        failure = shape.error().detail;
                        return;
                    }
                    RemovePicture(image);
                    image.shapeId = shape.value();
                    image.tags.Add(NewPlacement(static_cast<U16>(image.shapeId), kPictureDepth));
                    stillShown = true;
                    EndPicture(image, frames);
                }
                movie->Append(std::move(image.tags));
            };
            auto read = VisitPicture(path, show);
            // Played again as many times as a browser plays it.
            while (read && failure.empty() && ++play < PicturePlays(read.value()))
                read = VisitPicture(path, show);
            if (!read || !failure.empty()) {
                movie->DropPicture();
                return ImageFailed(path, read ? failure : read.error().detail);
            }
            std::vector<PlacedCharacter> placedAbove;
            if (stage)
                placedAbove = stage->Placed();
            else if (!stillShown)
                placedAbove = animationPlaced;
            Commit(std::move(image), std::move(placedAbove));
        }

        // The picture shown before leaves the stage.
        static void RemovePicture(ImageTags& image)
        {
            if (image.shapeId != 0)
                image.tags.Add(new RemoveObject(static_cast<U16>(image.shapeId), kPictureDepth));
            image.shapeId = 0;
        }

        // At an animation's first frame: what stands on the stage leaves it, and the animation
        // gets a stage of its own above it.
        void StartAnimation(
            ImageTags& image, std::optional<AnimationStage>& stage, int width, int height)
        {
            RemovePicture(image);
            RemoveAnimation(image.tags);
            stage.emplace(width, height, kFirstAnimationDepth, movie->Pool());
        }

        // Removes what an animation shown as in a browser left on the stage.
        void RemoveAnimation(TagList& tags) const
        {
            for (const PlacedCharacter& placed : animationPlaced)
                tags.Add(new RemoveObject(placed.id, placed.depth));
        }

        bool HasArea() const { return movieWidth > 0 && movieHeight > 0; }

        // Players stop at the header's largest frame count, so the frames and pictures after it
        // are left out (and the run warns once), which also keeps a run of long delays small.
        bool HasFramesLeft(const ImageTags& image)
        {
            if (framesShown + image.frames < MovieWriter::kMaxHeaderFrameCount)
                return true;
            framesCut = true;
            return false;
        }

        // The picture's own characters and the link button's when it comes with the picture.
        // A frame shown as in a browser places at most one picture too.
        U32 CharactersFor(const ImageTags& image) const
        {
            const bool buttonComes = !project.link.empty() && !image.linkDone && HasArea();
            return kPictureCharacters + (buttonComes ? kLinkButtonCharacters : 0);
        }

        // The link button comes once, after the first picture; then the picture's frames. A
        // movie without area has no room for it (its edges would have no length).
        void EndPicture(ImageTags& image) { EndPicture(image, pictureFrames); }

        void EndPicture(ImageTags& image, int frames)
        {
            if (!project.link.empty() && !image.linkDone) {
                if (HasArea() && HasIdsFor(movie->Ids(), kLinkButtonCharacters))
                    BuildLinkButton(
                        image.tags, movieWidth, movieHeight, project.link, project.linkTarget);
                image.linkDone = true;
            }
            const U32 left = MovieWriter::kMaxHeaderFrameCount - framesShown - image.frames;
            const U32 shown = std::min(static_cast<U32>(std::max(frames, 0)), left);
            framesCut = framesCut || shown < static_cast<U32>(std::max(frames, 0));
            for (U32 i = 0; i < shown; ++i)
                image.tags.Add(new ShowFrame());
            image.frames += shown;
        }

        // A GIF's frames taken back after an exception stopped it.
        void ImageStopped() override { movie->DropPicture(); }

        void Commit(ImageTags&& image, std::vector<PlacedCharacter> placedAbove = {})
        {
            movie->Append(std::move(image.tags));
            movie->EndPicture();
            framesShown += image.frames;
            previousId = image.shapeId;
            linkDone = image.linkDone;
            animationPlaced = std::move(placedAbove);
        }

        void SaveMovie()
        {
            const std::string path = ResolveOutput();
            if (RefusedOverInput(path))
                return;
            if (framesShown == 0 && !host.WritesEmptyMovie())
                return MovieFailed(path, ShownName(path) + ": no picture could be converted");
            const bool problemsBefore = !report.Empty();
            const auto saved = movie->Save();
            if (!saved)
                return MovieFailed(path, saved.error().detail);
            if (problemsBefore)
                report.MovieCreatedWithErrors(path);
            else
                report.MovieCreated(path, RunReportWriter::Stamp::Date);
            WriteWebPage(path, RunReportWriter::Stamp::Date);
            if (frameRate != project.frameRate)
                report.FrameRateChosen(path, frameRate, RunReportWriter::Stamp::Date);
            WarnOfLeftOutPictures();
            if (linkDone && !HasArea())
                report.LinkLeftOut();
            if (framesCut)
                report.TooManyFrames();
        }

        std::optional<MovieStream> movie; // once its size is known
        S32 movieWidth = 0; // twips
        S32 movieHeight = 0;
        S32 previousId = 0;
        int frameRate = project.frameRate;
        int pictureFrames = project.imageDelay; // for a photo or a still GIF
        bool linkDone = false;
        U32 framesShown = 0; // show-frame tags in the movie
        bool framesCut = false;
        // The pictures of the last GIF shown as in a browser, above previousId's depth.
        std::vector<PlacedCharacter> animationPlaced;
    };

} // namespace

RunReport ConvertAllInOne(Project project, ConversionHost& host)
{
    return AllInOneRun(std::move(project), host).Run();
}

} // namespace brindlecast
