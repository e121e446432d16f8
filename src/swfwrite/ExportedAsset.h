#pragma once

#include "swfwrite/ControlTag.h"
#include "swfwrite/SwfTypes.h"

#include <memory>

namespace brindlecast
{

class SwfStream;
class SwfString;

// One exported character and its name; written only inside the export tag. Owns the name.
class ExportedAsset : public ControlTag
{
public:
    ExportedAsset(U16 characterId, SwfString* name);
    ~ExportedAsset() override;
    void Write(SwfStream& stream) override;

private:
    U16 characterId;
    std::unique_ptr<SwfString> name;
};

} // namespace brindlecast
