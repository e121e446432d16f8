/*
 * Builds the invisible link button that covers the whole movie. BuildLinkButton makes four
 * outlined rectangles of the movie's size through BuildLinkAreaShape, one for each button state,
 * and ties each one to a state record. It then attaches a get-URL action that runs on release and
 * places the button. Every tag goes into the caller's TagList in order: the shapes first, then the
 * button that refers to them, then its placement.
 */
#include "conversion/LinkButtonBuilder.h"

#include "conversion/Placement.h"
#include "conversion/ShapeEdges.h"
#include "swfwrite/ActionGetURL.h"
#include "swfwrite/ButtonCondition.h"
#include "swfwrite/ButtonRecord2.h"
#include "swfwrite/Color.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/DefineButton2.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/Rect.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfString.h"

#include <array>

namespace brindlecast
{

namespace
{
    constexpr S32 kOutlineWidth = 20;
    constexpr U16 kReleasedOverButton = 6;
} // namespace

// Example: left 0, right 2000, top 0 and bottom 1000 with the 20-twip outline give bounds from
// (-10, -10) to (2010, 1010), because the stroke is centred on the edges.
S32 BuildLinkAreaShape(TagList& tags, const Color& fill, S32 left, S32 right, S32 top, S32 bottom)
{
    // The bounds grow by half the outline on every side.
    const S32 halfOutline = kOutlineWidth / 2;
    auto* shape = new DefineShape(tags.NewCharacterId(),
        new Rect(left - halfOutline, top - halfOutline, right + halfOutline, bottom + halfOutline));
    const U32 fillIndex = shape->AddSolidFillStyle(new Color(fill));
    const U32 lineIndex = shape->AddLineStyle(kOutlineWidth, new Color(0, 0, 0));
    shape->FinishStyleArrays();
    shape->AddShapeRecord(new StyleChangeRecord(0, 1, 1, 0, 1, right, top, 0,
        static_cast<S32>(fillIndex), static_cast<S32>(lineIndex), nullptr, nullptr));
    // From the top-right corner down, left, up and right.
    AddStraightEdge(*shape, 0, bottom - top);
    // The four edges add up to zero on each axis, so the outline ends where it began, at (right,
    // top).
    AddStraightEdge(*shape, left - right, 0);
    AddStraightEdge(*shape, 0, top - bottom);
    AddStraightEdge(*shape, right - left, 0);
    shape->AddShapeRecord(new EndShapeRecord());
    tags.Add(shape);
    return shape->CharacterId();
}

void BuildLinkButton(TagList& tags, S32 movieWidthTwips, S32 movieHeightTwips,
    const std::string& link, const std::string& target)
{
    const std::array<Color, 4> stateColors
        = { Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255), Color(0, 0, 0) };
    std::array<S32, 4> shapeIds {};
    // Shape i takes colour i, and the record loop below pairs index i with state row i. So red is
    // up, green is over, blue is down and black is the hit area.
    for (std::size_t i = 0; i < stateColors.size(); ++i)
        shapeIds[i]
            = BuildLinkAreaShape(tags, stateColors[i], 0, movieWidthTwips, 0, movieHeightTwips);

    auto* button = new DefineButton2(tags.NewCharacterId(), 0);
    // Up, over, down, hit test; the colour transform multiplies every channel by 0, so only
    // the hit area is ever felt and nothing is seen.
    const std::array<std::array<U8, 4>, 4> states
        = { { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { 0, 1, 0, 0 }, { 1, 0, 0, 0 } } };
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& [hitTest, down, over, up] = states[i];
        button->AddButtonRecord(
            new ButtonRecord2(hitTest, down, over, up, static_cast<U16>(shapeIds[i]), 1,
                new Matrix(), new ColorTransformWithAlpha(1, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    }
    auto* click = new ButtonCondition();
    // Only this condition carries an action; entering, leaving or pressing the button does
    // nothing.
    click->AddCondition(kReleasedOverButton);
    click->AddActionRecord(
        new ActionGetURL(new SwfString(link.c_str()), new SwfString(target.c_str())));
    button->AddActionCondition(click);
    tags.Add(button);
    // The placement refers to the button's id, so it is added after the button's definition.
    tags.Add(NewPlacement(button->CharacterId(), kLinkButtonDepth));
}

} // namespace brindlecast
