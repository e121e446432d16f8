/*
 * Dispatches a project to the run for its packing mode.
 */
#include "conversion/ConversionModes.h"
#include "project/ProjectOptions.h"

#include <utility>

namespace brindlecast
{

RunReport ConvertProject(Project project, ConversionHost& host)
{
    const auto mode = PackingModeOf(project.actionType);
    // An actionType that PackingModeOf maps to no mode yields an empty report.
    if (!mode)
        return {};
    switch (*mode) {
    case PackingMode::AllInOne:
        return ConvertAllInOne(std::move(project), host);
    case PackingMode::EachImage:
        return ConvertEachImage(std::move(project), host);
    case PackingMode::ImageLibrary:
        return ConvertImageLibrary(std::move(project), host);
    }
    // Reached only by a mode value the switch does not list.
    return {};
}

} // namespace brindlecast
