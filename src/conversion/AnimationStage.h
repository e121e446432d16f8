#pragma once

#include "conversion/PixelRect.h"
#include "conversion/TagList.h"
#include "imaging/RgbaImage.h"
#include "sdk/FTypes.h"

#include <vector>

class FCompressionPool;

namespace brindlecast
{

// A character left on the stage, to be removed before the next picture shows.
struct PlacedCharacter {
    U16 id;
    U16 depth;
};

// The display list that shows one animated GIF as a browser does, frame after frame, while
// storing little: each frame adds only the rectangle that changed, as a lossless bitmap placed
// at its offset on a depth above what stands, and removes what that rectangle hides. Pixels
// that become transparent cannot be drawn over, so the pictures under them are removed and the
// rectangle grows to cover them. The list stays short: when it would pass a few pictures, or a
// frame changes most of the screen, one key picture of the whole screen replaces it.
class AnimationStage
{
public:
    // The stage starts empty (every pixel transparent, showing the movie's background); its
    // pictures use the depths from `firstDepth` up.
    AnimationStage(int width, int height, U16 firstDepth, FCompressionPool* pool);

    // Appends the tags that turn what the stage shows into `canvas`, the screen as the GIF
    // shows it now (same size as the stage); nothing when it already shows that.
    void Show(TagList& tags, const imaging::RgbaImage& canvas);

    // What stands on the stage, bottom first.
    std::vector<PlacedCharacter> Placed() const;

private:
    struct Picture {
        PlacedCharacter placed;
        PixelRect area;
    };

    void ShowKeyPicture(TagList& tags, const imaging::RgbaImage& canvas);
    void ShowOver(TagList& tags, const imaging::RgbaImage& canvas, PixelRect area, bool clears);
    void Place(TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& area, U16 depth);
    void Remove(TagList& tags, const Picture& picture);
    bool KeyPictureDue(const PixelRect& area) const;

    imaging::RgbaImage shown_;
    U16 firstDepth_;
    U16 nextDepth_;
    FCompressionPool* pool_;
    std::vector<Picture> pictures_; // bottom first
};

} // namespace brindlecast
