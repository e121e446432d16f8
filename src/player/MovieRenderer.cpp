/*
 * Holds a parsed movie, draws its frames into images and answers hit tests and content bounds on
 * the same display lists. Construction lists the tags that are not played, frees the stored bodies
 * of those that are, and sets up the bitmap cache over the movie, which stays at one address
 * behind a unique_ptr so the cache's reference holds. render() sizes the stage, fills the
 * background and hands the frame's display list to DisplayListPainter, turning a refused or
 * unallocatable frame into an error text. Shape outlines are built once per id in shapes_ and
 * serve drawing, hit tests and bounds alike.
 */
#include "player/MovieRenderer.h"

#include "player/DisplayListPainter.h"
#include "player/StageGeometry.h"
#include "player/SwfTransforms.h"

#include <QPainter>
#include <algorithm>
#include <new>
#include <set>

namespace brindlecast::player
{
namespace
{

    // Tags the renderer acts on or needs not act on (the end tag, exports).
    bool isPlayedTag(TagCode code)
    {
        // ExportAssets and DoAction count as played, so they are not reported and their bodies are
        // freed like the others.
        static const std::set<TagCode> played { TagCode::End, TagCode::ShowFrame,
            TagCode::DefineShape, TagCode::RemoveObject, TagCode::SetBackgroundColor,
            TagCode::DefineBitsLossless, TagCode::DefineBitsJPEG2, TagCode::DefineShape2,
            TagCode::PlaceObject2, TagCode::DefineButton2, TagCode::DefineBitsJPEG3,
            TagCode::DefineBitsLossless2, TagCode::ExportAssets, TagCode::DoAction };
        return played.count(code) != 0;
    }

    // Lines past this many are summed up in one, so that millions of unknown tags in a small
    // file make neither millions of texts nor of messages.
    constexpr size_t kMostSkippedTagLines = 100;

    std::vector<std::string> listSkippedTags(const swfread::SwfMovie& movie)
    {
        std::vector<std::string> skipped;
        size_t more = 0;
        for (size_t index = 0; index < movie.tags.size(); ++index) {
            const swfread::SwfTag& tag = movie.tags[index];
            if (isPlayedTag(tag.code))
                continue;
            // After 100 lines the remaining tags are only counted and summed up after the loop:
            // 250 unplayed tags give 100 lines and one saying 150 more.
            if (skipped.size() == kMostSkippedTagLines) {
                ++more;
                continue;
            }
            skipped.push_back("tag " + std::to_string(index) + " (code " + CodeText(tag.code)
                + ") at offset " + std::to_string(tag.offset) + " is not played");
        }
        if (more != 0)
            skipped.push_back("and " + std::to_string(more) + " more tags are not played");
        return skipped;
    }

    const QColor kDefaultBackground(255, 255, 255);

    // Depth of buttons inside buttons that hit tests and bounds follow.
    constexpr int kMaxNesting = DisplayListPainter::kMaxNesting;

} // namespace

// listSkippedTags runs in the initialiser list, before any body is freed and before movie is moved
// from.
MovieRenderer::MovieRenderer(swfread::SwfMovie movie)
    : skippedTags_(listSkippedTags(movie))
{
    // The reader keeps every tag's stored body beside what it decoded from it; drawing needs
    // only the decoded characters, so the bodies of played tags go, which for a movie of
    // bitmaps halves what stays in memory.
    for (swfread::SwfTag& tag : movie.tags)
        if (isPlayedTag(tag.code))
            std::vector<uint8_t>().swap(tag.body);
    movie_ = std::make_unique<const swfread::SwfMovie>(std::move(movie));
    // The cache holds a reference to *movie_, so movie_ is set first.
    bitmaps_ = std::make_unique<BitmapCache>(*movie_);
}

std::optional<size_t> MovieRenderer::stopFrame() const
{
    const auto stop = movie_->timeline.stopFrame();
    // A stop frame at or past the played frame count is dropped, and playedFrame then loops.
    return stop && *stop < frameCount() ? stop : std::nullopt;
}

size_t MovieRenderer::playedFrame(size_t elapsed) const
{
    // With a stop, time holds on the stop frame; without, it wraps: 5 frames and elapsed 12 give
    // 2.
    if (const auto stop = stopFrame())
        return std::min(elapsed, *stop);
    return elapsed % frameCount();
}

size_t MovieRenderer::frameCount() const
{
    // At least 1, so the modulo in playedFrame never divides by zero, and at most
    // kMaxPlayedFrames.
    return std::clamp<size_t>(movie_->timeline.frameCount(), 1, kMaxPlayedFrames);
}

double MovieRenderer::frameRate() const
{
    // The header holds frames per second in 8.8 fixed point: 6144 gives 24.
    return movie_->header.frameRate / 256.0;
}

bool MovieRenderer::sameDisplayList(size_t first, size_t second) const
{
    // True only when the timeline returns the very same list object for both indices; equal lists
    // stored apart compare false.
    return &movie_->timeline.frame(first) == &movie_->timeline.frame(second);
}

const ShapeGeometry* MovieRenderer::shapeGeometry(uint16_t id)
{
    if (const auto found = shapes_.find(id); found != shapes_.end())
        return &found->second;
    const auto* shape = movie_->character<swfread::SwfShape>(id);
    if (!shape)
        return nullptr;
    return &shapes_.emplace(id, buildShapeGeometry(*shape)).first->second;
}

RenderedFrame MovieRenderer::render(size_t index, double scale)
{
    RenderedFrame frame;
    // Either the pixel size with its twips-to-pixels transform, or the reason no stage can be made
    // at this scale.
    const auto stage = stageGeometry(movie_->header.frameSize, scale);
    if (const auto* problem = std::get_if<std::string>(&stage)) {
        frame.error = *problem;
        return frame;
    }
    const StageGeometry& geometry = std::get<StageGeometry>(stage);
    frame.image = QImage(geometry.pixels, QImage::Format_ARGB32_Premultiplied);
    if (frame.image.isNull()) {
        frame.error = "there is no memory for the stage";
        return frame;
    }
    // The background covers the whole image before drawing, so areas without shapes show it.
    frame.image.fill(
        movie_->backgroundColor ? toColor(*movie_->backgroundColor) : kDefaultBackground);
    RenderNotes notes;
    try {
        // The painter lives inside the try, so it has ended before the image is dropped or
        // returned on either path.
        QPainter painter(&frame.image);
        painter.setRenderHint(QPainter::Antialiasing);
        DisplayListPainter(*this, painter, QRectF(frame.image.rect()), notes)
            .paint(movie_->timeline.frame(index), geometry.twipsToPixels);
    } catch (const DrawingRefused& refused) {
        frame.error = refused.what();
    } catch (const std::bad_alloc&) {
        frame.error = "out of memory drawing the frame";
    }
    // A refused or failed frame returns no image and no notes, not a partly drawn picture.
    if (!frame.error.empty()) {
        frame.image = QImage();
        return frame;
    }
    frame.skipped = notes.notes();
    return frame;
}

namespace
{

    // Visits the characters a display object shows: shapes with their transform into stage
    // twips, following buttons into the records that `wanted` picks. Each character counts
    // against `visitsLeft`, which ends the walk at 0 as the drawing budget ends a frame.
    template <typename Visit, typename Wanted>
    void visitShapes(const swfread::SwfMovie& movie, uint16_t id, const QTransform& toStage,
        Wanted wanted, Visit visit, uint64_t& visitsLeft, int nesting = 0)
    {
        // visitsLeft is passed by reference through the whole walk and across every object of a
        // call, so a button that repeats itself stops after kMaxVisits characters in all.
        if (visitsLeft == 0)
            return;
        --visitsLeft;
        if (const auto* button = movie.character<swfread::SwfButton>(id)) {
            // A button too deep is dropped here without a note, unlike in drawing.
            if (nesting >= kMaxNesting)
                return;
            for (const auto& record : button->records)
                if (wanted(record))
                    visitShapes(movie, record.characterId, toTransform(record.matrix) * toStage,
                        wanted, visit, visitsLeft, nesting + 1);
        } else if (movie.character<swfread::SwfShape>(id)) {
            visit(id, toStage);
        }
    }

} // namespace

const swfread::SwfButton* MovieRenderer::buttonAt(size_t index, const QPointF& stagePixel)
{
    const swfread::SwfRect& frame = movie_->header.frameSize;
    // 20 twips to a stage pixel, offset by the frame's origin: pixel (10, 5) with origin (0, 0)
    // becomes (200, 100).
    const QPointF twips(stagePixel.x() * 20 + frame.xmin, stagePixel.y() * 20 + frame.ymin);
    const swfread::SwfDisplayList& list = movie_->timeline.frame(index);
    uint64_t visitsLeft = DrawingBudget::kMaxVisits;
    // Walks the list from its end, so the last matching object in the list is returned.
    for (auto object = list.rbegin(); object != list.rend(); ++object) {
        const auto* button = movie_->character<swfread::SwfButton>(object->characterId);
        // Only objects that are buttons themselves are tested; shapes placed directly are never
        // hit.
        if (!button || object->clipDepth)
            continue;
        bool hit = false;
        visitShapes(
            *movie_, object->characterId, toTransform(object->matrix),
            [](const swfread::SwfButtonRecord& record) { return record.hitTest; },
            [&](uint16_t shapeId, const QTransform& toStage) {
                bool invertible = false;
                // The point is mapped back into the shape's own coordinates; a shape under a
                // singular transform cannot be hit.
                const QTransform toShape = toStage.inverted(&invertible);
                // Once hit, later shapes skip contains(), though the walk itself goes on.
                hit = hit || (invertible && shapeGeometry(shapeId)->contains(toShape.map(twips)));
            },
            visitsLeft);
        if (hit)
            return button;
    }
    return nullptr;
}

QRectF MovieRenderer::contentBounds(size_t index)
{
    QRectF bounds;
    uint64_t visitsLeft = DrawingBudget::kMaxVisits;
    // Unlike buttonAt, clipping layers are included here and buttons are followed into their up
    // state.
    for (const swfread::SwfDisplayObject& object : movie_->timeline.frame(index)) {
        visitShapes(
            *movie_, object.characterId, toTransform(object.matrix),
            [](const swfread::SwfButtonRecord& record) { return record.up; },
            [&](uint16_t shapeId, const QTransform& toStage) {
                // bounds starts null, and uniting with a null rectangle gives the other, so the
                // first shape sets it.
                bounds |= toStage.mapRect(shapeGeometry(shapeId)->bounds);
            },
            visitsLeft);
    }
    // Twips to stage pixels at 20 to 1; a frame showing no shapes gives an empty rectangle.
    return QRectF(bounds.x() / 20, bounds.y() / 20, bounds.width() / 20, bounds.height() / 20);
}

} // namespace brindlecast::player
