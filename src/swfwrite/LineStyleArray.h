#pragma once

#include "swfwrite/LineStyle.h"
#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class LineStyle;
class SwfStream;

// The line styles of a shape, in index order; owns them.
class LineStyleArray
{
public:
    U32 Add(LineStyle* lineStyle);
    U32 Count() const { return static_cast<U32>(styles.size()); }
    void Write(SwfStream& stream) const;

private:
    std::vector<std::unique_ptr<LineStyle>> styles;
};

} // namespace brindlecast
