#pragma once

#include "project/ProjectOptions.h"

#include <string>
#include <string_view>

namespace brindlecast
{

// The --help texts of brindlecast-cli and of each of its commands.
extern const std::string_view kMainUsage;
std::string ConvertUsage();
std::string MakeUsage();
extern const std::string_view kInfoUsage;
extern const std::string_view kSplitUsage;
extern const std::string_view kRenderUsage;
extern const std::string_view kThumbnailUsage;

} // namespace brindlecast

namespace brindlecast
{

// "MIN to MAX": an option's range as the usage and the usage errors say it.
std::string RangeText(const OptionRange& range);

} // namespace brindlecast
