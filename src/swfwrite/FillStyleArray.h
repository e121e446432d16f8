#pragma once

#include "swfwrite/FillStyle.h"
#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class FillStyle;
class SwfStream;

// The fill styles of a shape, in index order; owns them. Add returns the new style's 1-based
// index.
class FillStyleArray
{
public:
    virtual ~FillStyleArray() = default;
    U32 Add(FillStyle* fillStyle);
    U32 Count() const { return static_cast<U32>(styles.size()); }
    virtual void Write(SwfStream& stream) const;

private:
    std::vector<std::unique_ptr<FillStyle>> styles;
};

} // namespace brindlecast
