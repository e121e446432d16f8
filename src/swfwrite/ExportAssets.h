#pragma once

#include "swfwrite/ControlTag.h"
#include "swfwrite/SwfTypes.h"

#include <memory>
#include <vector>

namespace brindlecast
{

class ExportedAsset;
class SwfStream;

// Publishes characters under names for other movies to import (code 56); owns its items.
class ExportAssets : public ControlTag
{
public:
    static constexpr U16 kMaxAssets = 65535;

    void AddAsset(ExportedAsset* item);
    void Write(SwfStream& stream) override;

private:
    std::vector<std::unique_ptr<ExportedAsset>> assets;
    U16 assetCount = 0;
};

} // namespace brindlecast
