#pragma once

#include "conversion/PixelRect.h"
#include "conversion/TagList.h"
#include "imaging/RgbaImage.h"
#include "swfwrite/SwfTypes.h"

#include <vector>

namespace brindlecast
{

class CompressionPool;

struct CompositeBitmap;

// A character left on the stage, to be removed before the next picture shows.
struct PlacedCharacter {
    U16 id;
    U16 depth;
};

// The display list that shows one animated GIF as a browser does, frame after frame, while
// storing little: each frame adds only the rectangle that changed, as a lossless bitmap of the
// changed pixels (the rest transparent) placed at its offset on a depth above what stands.
// Pixels that become transparent cannot be drawn over, so the pictures under them are removed
// and a picture of the screen over all of them replaces them; a rectangle where nearly every
// pixel changed is stored whole and hides the pictures inside it. The list stays short: once
// it holds a few pictures, the change and the pictures nearest to it become one picture of the
// screen over their rectangle; when that rectangle is most of the screen, one key picture of
// the whole screen replaces all of them.
class AnimationStage
{
public:
    // The stage starts empty (every pixel transparent, showing the movie's background); its
    // pictures use the depths from `firstDepth` up.
    AnimationStage(int width, int height, U16 firstDepth, CompressionPool* pool);

    // Appends the tags that turn what the stage shows into `canvas`, the screen as the GIF
    // shows it now (same size as the stage, colours premultiplied by alpha as bitmaps store
    // them); nothing when it already shows that.
    void Show(TagList& tags, const imaging::RgbaImage& canvas);

    // As Show, for a canvas of straight colours (as decoders give them) that may differ from
    // the one shown before only within `mayDiffer`: the work follows that area.
    void ShowStraight(TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& mayDiffer);

    // What stands on the stage, bottom first.
    std::vector<PlacedCharacter> Placed() const;

private:
    struct Picture {
        PlacedCharacter placed;
        PixelRect area;
    };

    void ShowWithin(TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& mayDiffer);
    void ShowKeyPicture(TagList& tags, const imaging::RgbaImage& canvas);
    void ShowWhole(TagList& tags, const imaging::RgbaImage& canvas, PixelRect area);
    void ShowChanges(TagList& tags, const imaging::RgbaImage& canvas, const PixelRect& area);
    PixelRect AreaOverCleared(PixelRect area) const;
    PixelRect AreaMerging(const PixelRect& changed) const;
    void Place(TagList& tags, const CompositeBitmap& bitmap, const PixelRect& area);
    void Remove(TagList& tags, const Picture& picture);
    bool DepthsUsedUp() const;
    bool KeyPictureDue(const PixelRect& area) const;

    imaging::RgbaImage shown_;
    imaging::RgbaImage next_; // ShowStraight's canvas, premultiplied
    U16 firstDepth_;
    U16 nextDepth_;
    CompressionPool* pool_;
    std::vector<Picture> pictures_; // bottom first
};

} // namespace brindlecast
