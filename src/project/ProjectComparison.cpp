/*
 * Decides whether a project record differs from its last-saved copy. IsProjectModified wraps
 * ProjectsDiffer and marks the current record as no longer `untouched` once any difference shows.
 */
#include "project/ProjectComparison.h"

namespace brindlecast
{

bool ProjectsDiffer(const Project& current, const Project& saved)
{
    // Because `||` stops at the first true test, the image counts are compared before the whole
    // lists, so lists of different length never need an element-by-element compare. For example,
    // {"a.gif"} against {"a.gif","b.gif"} is decided at the size test.
    return current.actionType != saved.actionType || current.frameRate != saved.frameRate
        || current.imageDelay != saved.imageDelay || current.images.size() != saved.images.size()
        || current.link != saved.link || current.outputName != saved.outputName
        || current.linkTarget != saved.linkTarget
        || current.backgroundColor != saved.backgroundColor
        || current.browserAnimation != saved.browserAnimation
        || current.exactTiming != saved.exactTiming || current.lossyQuality != saved.lossyQuality
        || current.losslessPictures != saved.losslessPictures
        || current.lossyPictures != saved.lossyPictures || current.stopAtEnd != saved.stopAtEnd
        || current.webPage != saved.webPage || current.webPlayerUrl != saved.webPlayerUrl
        || current.images != saved.images;
}

bool IsProjectModified(Project& current, const Project& saved)
{
    if (!ProjectsDiffer(current, saved))
        return false;
    // This flag is only ever cleared, never set back, so a record edited back to match saved still
    // counts as touched.
    current.untouched = false;
    return true;
}

} // namespace brindlecast
