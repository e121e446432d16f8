#include "conversion/AnimationStage.h"

#include "conversion/CompositeBitmap.h"
#include "sdk/FCTPlaceObject2.h"
#include "sdk/FControlTags.h"
#include "sdk/FMatrix.h"

#include <algorithm>
#include <cstring>

namespace brindlecast
{

namespace
{

    // Pictures standing at once before a key picture replaces them: a player draws them all
    // every frame, while each key picture stores the whole screen again.
    constexpr std::size_t kMostPictures = 8;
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

    bool Transparent(const imaging::RgbaImage& image, int x, int y)
    {
        return image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                                + static_cast<std::size_t>(x))
                       * 4
                   + 3]
            == 0;
    }

    // The smallest rectangle holding every pixel that differs.
    PixelRect ChangedArea(const imaging::RgbaImage& before, const imaging::RgbaImage& after)
    {
        PixelRect changed;
        const std::size_t rowBytes = static_cast<std::size_t>(after.width) * 4;
        for (int y = 0; y < after.height; ++y) {
            const std::size_t rowStart = static_cast<std::size_t>(y) * rowBytes;
            if (std::memcmp(&before.pixels[rowStart], &after.pixels[rowStart], rowBytes) == 0)
                continue;
            int left = 0;
            while (PixelAt(before, left, y) == PixelAt(after, left, y))
                ++left;
            int right = after.width;
            while (PixelAt(before, right - 1, y) == PixelAt(after, right - 1, y))
                --right;
            changed = changed.United({ left, y, right, y + 1 });
        }
        return changed;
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

    // Whether a pixel in `area` that shows something now has to show the background.
    bool ClearsPixels(
        const imaging::RgbaImage& before, const imaging::RgbaImage& after, const PixelRect& area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (Transparent(after, x, y) && !Transparent(before, x, y))
                    return true;
        return false;
    }

} // namespace

AnimationStage::AnimationStage(int width, int height, U16 firstDepth, FCompressionPool* pool)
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
    const PixelRect changed = ChangedArea(shown_, canvas);
    if (changed.Empty())
        return;
    if (KeyPictureDue(changed))
        ShowKeyPicture(tags, canvas);
    else
        ShowOver(tags, canvas, changed, ClearsPixels(shown_, canvas, changed));
    shown_.pixels = canvas.pixels;
}

bool AnimationStage::KeyPictureDue(const PixelRect& area) const
{
    return pictures_.size() >= kMostPictures || nextDepth_ - firstDepth_ >= kMostDepths
        || 2 * area.Area() >= WholeImage(shown_).Area();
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
        Place(tags, canvas, opaque, nextDepth_++);
}

void AnimationStage::ShowOver(
    TagList& tags, const imaging::RgbaImage& canvas, PixelRect area, bool clears)
{
    // Pictures under pixels that turn transparent must go; the new picture then covers what
    // they showed. Pictures inside the area are hidden by it and go too.
    std::vector<Picture> kept;
    bool grown = clears;
    while (grown) {
        grown = false;
        for (const Picture& picture : pictures_) {
            if (picture.area.Intersects(area) && !area.Contains(picture.area)) {
                area = area.United(picture.area);
                grown = true;
            }
        }
    }
    if (KeyPictureDue(area))
        return ShowKeyPicture(tags, canvas);
    for (const Picture& picture : pictures_) {
        if (area.Contains(picture.area))
            Remove(tags, picture);
        else
            kept.push_back(picture);
    }
    pictures_ = std::move(kept);
    Place(tags, canvas, area, nextDepth_++);
}

void AnimationStage::Place(
    TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& area, U16 depth)
{
    const S32 id = BuildCompositePicture(tags, MakeCompositeBitmap(canvas, area), pool_);
    tags.Add(new FCTPlaceObject2(0, 1, 1, 0, depth, static_cast<U16>(id),
        new FMatrix(0, 0, 0, 0, 0, 0, 20 * area.left, 20 * area.top), nullptr, 0, nullptr, 0));
    pictures_.push_back({ { static_cast<U16>(id), depth }, area });
}

void AnimationStage::Remove(TagList& tags, const Picture& picture)
{
    tags.Add(new FCTRemoveObject(picture.placed.id, picture.placed.depth));
}

} // namespace brindlecast
