/*
 * Copies one project record into another field by field, leaving out `untouched` so that the
 * target keeps its own edit state.
 */
#include "project/Project.h"

namespace brindlecast
{

void Project::AssignFrom(const Project& source)
{
    fileName = source.fileName;
    actionType = source.actionType;
    frameRate = source.frameRate;
    imageDelay = source.imageDelay;
    link = source.link;
    linkTarget = source.linkTarget;
    outputName = source.outputName;
    backgroundColor = source.backgroundColor;
    browserAnimation = source.browserAnimation;
    exactTiming = source.exactTiming;
    lossyQuality = source.lossyQuality;
    losslessPictures = source.losslessPictures;
    lossyPictures = source.lossyPictures;
    stopAtEnd = source.stopAtEnd;
    webPage = source.webPage;
    webPlayerUrl = source.webPlayerUrl;
    // Assigning the whole vector replaces the target's list. It grows or shrinks to the source's
    // length, so no old entry is left behind.
    images = source.images;
}

} // namespace brindlecast
