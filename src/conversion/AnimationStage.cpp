#include "conversion/AnimationStage.h"

#include "conversion/CompositeBitmap.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/RemoveObject.h"

#include <algorithm>
#include <cstring>

namespace brindlecast
{

namespace
{

    // Pictures standing at once before the topmost are merged: a player draws them all every
    // frame, while each merge stores their rectangle again.
    constexpr std::size_t kMostPictures = 12;
    // Share of a changed rectangle's pixels that changed, from which the rectangle is stored
    // whole.
    constexpr double kMostlyChanged = 0.75;
    // Depths used before a key picture starts again from the first, far below the format's
    // limit whatever the first depth.
    constexpr int kMostDepths = 16000;

    using Pixel = std::uint32_t;

    Pixel PixelAt(const imaging::RgbaImage& image, int x, int y)
    {
        Pixel value = 0;
        std::memcpy(&value,
            &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                              + static_cast<std::size_t>(x))
                * 4],
            4);
        return value;
    }

    std::uint8_t AlphaAt(const imaging::RgbaImage& image, int x, int y)
    {
        return image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                                + static_cast<std::size_t>(x))
                * 4
            + 3];
    }

    bool Transparent(const imaging::RgbaImage& image, int x, int y)
    {
        return AlphaAt(image, x, y) == 0;
    }

    bool Translucent(const imaging::RgbaImage& image, int x, int y)
    {
        const std::uint8_t alpha = AlphaAt(image, x, y);
        return alpha != 0 && alpha != 255;
    }

    std::size_t OffsetOf(const imaging::RgbaImage& image, int x, int y)
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                   + static_cast<std::size_t>(x))
            * 4;
    }

    // The smallest rectangle holding every pixel that differs, looked for within `area`.
    PixelRect ChangedArea(
        const imaging::RgbaImage& before, const imaging::RgbaImage& after, const PixelRect& area)
    {
        PixelRect changed;
        const auto rowBytes = static_cast<std::size_t>(area.Width()) * 4;
        for (int y = area.top; y < area.bottom; ++y) {
            const std::size_t rowStart = OffsetOf(after, area.left, y);
            if (std::memcmp(&before.pixels[rowStart], &after.pixels[rowStart], rowBytes) == 0)
                continue;
            int left = area.left;
            while (PixelAt(before, left, y) == PixelAt(after, left, y))
                ++left;
            int right = area.right;
            while (PixelAt(before, right - 1, y) == PixelAt(after, right - 1, y))
                --right;
            changed = changed.United({ left, y, right, y + 1 });
        }
        return changed;
    }

    // Copies `area` of `from` into `to`, of the same size; with `premultiply`, each colour
    // multiplied by its alpha and rounded on the way.
    void CopyArea(const imaging::RgbaImage& from, imaging::RgbaImage& to, const PixelRect& area,
        bool premultiply = false)
    {
        const auto rowBytes = static_cast<std::size_t>(area.Width()) * 4;
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* in = &from.pixels[OffsetOf(from, area.left, y)];
            std::uint8_t* out = &to.pixels[OffsetOf(to, area.left, y)];
            std::memcpy(out, in, rowBytes);
            if (!premultiply)
                continue;
            for (std::size_t i = 0; i < rowBytes; i += 4)
                for (std::size_t channel = i; channel < i + 3; ++channel)
                    out[channel] = static_cast<std::uint8_t>(
                        (in[channel] * unsigned { in[i + 3] } + 127) / 255);
        }
    }

    // The smallest rectangle holding every pixel that is not transparent.
    PixelRect OpaqueArea(const imaging::RgbaImage& image)
    {
        PixelRect opaque;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (!Transparent(image, x, y))
                    opaque = opaque.United({ x, y, x + 1, y + 1 });
        return opaque;
    }

    // Whether a pixel in `area` that shows something now has to show the background, wholly
    // or in part (a translucent pixel drawn over it would blend with it).
    bool ClearsPixels(
        const imaging::RgbaImage& before, const imaging::RgbaImage& after, const PixelRect& area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (AlphaAt(after, x, y) != 255 && !Transparent(before, x, y)
                    && PixelAt(after, x, y) != PixelAt(before, x, y))
                    return true;
        return false;
    }

    bool HasTranslucentPixels(const imaging::RgbaImage& image, const PixelRect& area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (Translucent(image, x, y))
                    return true;
        return false;
    }

} // namespace

AnimationStage::AnimationStage(int width, int height, U16 firstDepth, CompressionPool* pool)
    : firstDepth_(firstDepth)
    , nextDepth_(firstDepth)
    , pool_(pool)
{
    shown_.width = width;
    shown_.height = height;
    shown_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::vector<PlacedCharacter> AnimationStage::Placed() const
{
    std::vector<PlacedCharacter> placed;
    for (const Picture& picture : pictures_)
        placed.push_back(picture.placed);
    return placed;
}

void AnimationStage::Show(TagList& tags, const imaging::RgbaImage& canvas)
{
    ShowWithin(tags, canvas, WholeImage(canvas));
}

void AnimationStage::ShowStraight(
    TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& mayDiffer)
{
    if (next_.pixels.empty())
        next_ = shown_;
    CopyArea(canvas, next_, mayDiffer, true);
    ShowWithin(tags, next_, mayDiffer);
}

void AnimationStage::ShowWithin(
    TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& mayDiffer)
{
    const PixelRect changed = ChangedArea(shown_, canvas, mayDiffer);
    if (changed.Empty())
        return;
    if (ClearsPixels(shown_, canvas, changed))
        ShowWhole(tags, canvas, AreaOverCleared(changed));
    else if (pictures_.size() >= kMostPictures || DepthsUsedUp())
        ShowWhole(tags, canvas, AreaMerging(changed));
    else
        ShowChanges(tags, canvas, changed);
    CopyArea(canvas, shown_, changed);
}

bool AnimationStage::DepthsUsedUp() const
{
    return nextDepth_ - firstDepth_ >= kMostDepths;
}

bool AnimationStage::KeyPictureDue(const PixelRect& area) const
{
    return DepthsUsedUp() || 2 * area.Area() >= WholeImage(shown_).Area();
}

void AnimationStage::ShowKeyPicture(TagList& tags, const imaging::RgbaImage& canvas)
{
    for (const Picture& picture : pictures_)
        Remove(tags, picture);
    pictures_.clear();
    nextDepth_ = firstDepth_;
    // The background shows around the pictures' opaque part.
    const PixelRect opaque = OpaqueArea(canvas);
    if (!opaque.Empty())
        Place(tags, MakeCompositeBitmap(canvas, opaque), opaque);
}

PixelRect AnimationStage::AreaOverCleared(PixelRect area) const
{
    // Every picture under a pixel that turns transparent must go, and the new picture then
    // shows what it showed: the area grows over each picture it meets.
    bool grown = true;
    while (grown) {
        grown = false;
        for (const Picture& picture : pictures_) {
            if (picture.area.Intersects(area) && !area.Contains(picture.area)) {
                area = area.United(picture.area);
                grown = true;
            }
        }
    }
    return area;
}

PixelRect AnimationStage::AreaMerging(const PixelRect& changed) const
{
    // The change and some pictures standing become one picture of the screen over them, taking
    // away every picture inside it. Of the change with each picture, and of the change with the
    // topmost pictures down to each, the rectangle that costs the fewest pixels for each
    // picture it takes away.
    PixelRect best;
    double bestCost = 0;
    const auto consider = [&](const PixelRect& area) {
        const auto inside = std::count_if(pictures_.begin(), pictures_.end(),
            [&](const Picture& picture) { return area.Contains(picture.area); });
        const double cost = static_cast<double>(area.Area()) / static_cast<double>(inside);
        if (best.Empty() || cost < bestCost) {
            best = area;
            bestCost = cost;
        }
    };
    PixelRect topmost = changed;
    for (auto picture = pictures_.rbegin(); picture != pictures_.rend(); ++picture) {
        topmost = topmost.United(picture->area);
        consider(topmost);
        consider(changed.United(picture->area));
    }
    return best;
}

void AnimationStage::ShowWhole(TagList& tags, const imaging::RgbaImage& canvas, PixelRect area)
{
    // Translucent pixels would blend with the pictures under them, so every picture the area
    // meets goes (GIF screens have none: their pixels are opaque or transparent).
    if (HasTranslucentPixels(canvas, area))
        area = AreaOverCleared(area);
    if (KeyPictureDue(area))
        return ShowKeyPicture(tags, canvas);
    // The picture shows the screen over the whole area, so the pictures inside it are hidden
    // (where the screen is transparent, every picture is).
    std::vector<Picture> kept;
    for (const Picture& picture : pictures_) {
        if (area.Contains(picture.area))
            Remove(tags, picture);
        else
            kept.push_back(picture);
    }
    pictures_ = std::move(kept);
    Place(tags, MakeCompositeBitmap(canvas, area), area);
}

void AnimationStage::ShowChanges(
    TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& area)
{
    // Only the changed pixels, the rest transparent over what stands: as an optimised GIF
    // stores a frame, it compresses to little. When nearly everything changed, the screen over
    // the area costs hardly more and hides the pictures under it.
    imaging::RgbaImage changes { area.Width(), area.Height(), {} };
    changes.pixels.assign(static_cast<std::size_t>(area.Area()) * 4, 0);
    std::int64_t changedPixels = 0;
    auto out = changes.pixels.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x, out += 4) {
            const Pixel now = PixelAt(canvas, x, y);
            if (now != PixelAt(shown_, x, y)) {
                std::memcpy(&*out, &now, 4);
                ++changedPixels;
            }
        }
    }
    if (kMostlyChanged * static_cast<double>(area.Area()) <= static_cast<double>(changedPixels))
        return ShowWhole(tags, canvas, area);
    Place(tags, MakeCompositeBitmap(changes, WholeImage(changes)), area);
}

void AnimationStage::Place(TagList& tags, const CompositeBitmap& bitmap, const PixelRect& area)
{
    const U16 depth = nextDepth_++;
    const S32 id = BuildCompositePicture(tags, bitmap, pool_);
    tags.Add(new PlaceObject2(0, 1, 1, 0, depth, static_cast<U16>(id),
        new Matrix(0, 0, 0, 0, 0, 0, 20 * area.left, 20 * area.top), nullptr, 0, nullptr, 0));
    pictures_.push_back({ { static_cast<U16>(id), depth }, area });
}

void AnimationStage::Remove(TagList& tags, const Picture& picture)
{
    tags.Add(new RemoveObject(picture.placed.id, picture.placed.depth));
}

} // namespace brindlecast
