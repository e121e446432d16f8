#pragma once

#include "swfwrite/Tag.h"

#include <memory>
#include <vector>

namespace brindlecast
{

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
