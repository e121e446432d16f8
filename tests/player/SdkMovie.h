#pragma once

#include "swfwrite/MovieTags.h"
#include "swfwrite/SwfTypes.h"

#include <string>
#include <vector>

namespace brindlecast
{

class DefineShape;

// A movie built with the project's own SWF writer for a test: character ids from 1, saved
// uncompressed. Helpers add the few characters the renderer tests need.
class SdkMovie
{
public:
    SdkMovie(); // defined where the tag types are complete

    MovieTags& tags() { return movie_; }
    // A rectangle of solid colour from (x, y) with the given size in twips, drawn clockwise
    // with the colour as fill style 1, or counter-clockwise as fill style 0; with a line of
    // `lineWidth` twips in black around it when lineWidth is not 0.
    U16 addRectangle(
        S32 x, S32 y, S32 width, S32 height, U32 rgb, bool fillOnLeft = false, U32 lineWidth = 0);
    // A width x height bitmap, colour-mapped, pixel (x, y) of index y * width + x into `table`
    // (red, green, blue, alpha entries), and a shape `shapeWidth` x `shapeHeight` twips filled
    // with it at 20 twips a pixel.
    U16 addBitmapShape(int width, int height, const std::vector<U8>& table, S32 shapeWidth,
        S32 shapeHeight, bool tiled);
    void place(U16 id, U16 depth, S32 x = 0, S32 y = 0, S32 scale16 = 0x10000);
    // A button with a get-URL action whose up state, and its hit area when `inHitArea`, show
    // the button itself on `layers` layers: drawing it fans out without end.
    U16 addSelfShowingButton(U16 layers, bool inHitArea);
    // A tag the renderer does not know, with a few body bytes.
    void addUnknownTag(U16 code);
    void showFrame();

    std::string save(const std::string& path, S32 widthTwips, S32 heightTwips);

private:
    MovieTags movie_;
};

} // namespace brindlecast
