/*
 * Builds the display list of each frame. place and remove edit current_, which is kept sorted by
 * depth. showFrame stores a copy of it only when something has changed since the last frame;
 * otherwise the new frame points at the previous copy. frameLists_ maps each frame to its stored
 * list, and stopAtThisFrame records the first frame a stop action falls in.
 */
#include "swfread/SwfTimeline.h"

#include "swfread/SwfFormatError.h"

#include <algorithm>

namespace brindlecast::swfread
{

const SwfDisplayList& SwfTimeline::frame(size_t index) const
{
    static const SwfDisplayList empty;
    // Once any frame exists, storedLists_ is not empty, because changedSinceLastFrame_ starts true
    // and so the first showFrame always stores a list.
    return index < frameLists_.size() ? storedLists_[frameLists_[index]] : empty;
}

const SwfDisplayObject* SwfTimeline::objectAt(size_t index, uint16_t depth) const
{
    const SwfDisplayList& list = frame(index);
    // A linear search finds the one object on a depth, since place never puts two objects on the
    // same depth.
    const auto found = std::ranges::find(list, depth, &SwfDisplayObject::depth);
    return found == list.end() ? nullptr : &*found;
}

SwfDisplayList::iterator SwfTimeline::findDepth(uint16_t depth)
{
    // The binary search relies on current_ being sorted by depth, which place keeps by inserting
    // at exactly this position.
    return std::ranges::lower_bound(current_, depth, {}, &SwfDisplayObject::depth);
}

void SwfTimeline::place(const SwfPlaceObject& place)
{
    auto slot = findDepth(place.depth);
    const bool occupied = slot != current_.end() && slot->depth == place.depth;
    // A new object is made when a character is given, unless the place is a move onto an occupied
    // depth; that case keeps the old object and only sets its character. A place without a
    // character on an empty depth does nothing.
    if (place.characterId && !(place.move && occupied)) {
        SwfDisplayObject fresh;
        fresh.depth = place.depth;
        // Replacing the object with a fresh one drops the old matrix, colour transform, ratio,
        // name and clip depth, so it keeps only what this place sets.
        if (occupied)
            *slot = fresh;
        else
            slot = current_.insert(slot, fresh);
    } else if (!occupied) {
        return;
    }
    SwfDisplayObject& object = *slot;
    if (place.characterId)
        object.characterId = *place.characterId;
    if (place.matrix)
        object.matrix = *place.matrix;
    if (place.colorTransform)
        object.colorTransform = place.colorTransform;
    if (place.ratio)
        object.ratio = *place.ratio;
    if (place.name)
        object.name = *place.name;
    if (place.clipDepth)
        object.clipDepth = place.clipDepth;
    changedSinceLastFrame_ = true;
}

void SwfTimeline::remove(const SwfRemoveObject& remove)
{
    const auto slot = findDepth(remove.depth);
    if (slot != current_.end() && slot->depth == remove.depth) {
        current_.erase(slot);
        changedSinceLastFrame_ = true;
    }
}

void SwfTimeline::showFrame()
{
    if (changedSinceLastFrame_) {
        // The cap counts every stored copy. For example, 1,000 frames that each change a list of
        // 2,000 objects would store 2,000,000, past the limit of 1,048,576, so building fails.
        if (storedObjects_ + current_.size() > kMaxStoredObjects)
            throw SwfFormatError("the display lists of the frames hold more than "
                + std::to_string(kMaxStoredObjects) + " objects");
        storedObjects_ += current_.size();
        storedLists_.push_back(current_);
        changedSinceLastFrame_ = false;
    }
    // An unchanged frame reuses the index of the last stored list.
    frameLists_.push_back(static_cast<uint32_t>(storedLists_.size() - 1));
}

void SwfTimeline::stopAtThisFrame()
{
    // Only the first stop counts. frameLists_.size() is the index the next ShowFrame will give, so
    // after 3 frames a stop marks frame 3.
    if (!stopFrame_)
        stopFrame_ = frameLists_.size();
}

} // namespace brindlecast::swfread
