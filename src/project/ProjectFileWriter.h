#pragma once

#include "base/Result.h"
#include "project/Project.h"

#include <string>

namespace brindlecast
{

// The whole project file for record: fifteen kinds of line, each ending in "\r\n", one
// "image" line per entry. Texts are written exactly as held, without escaping.
std::string ProjectFileText(const Project& record);

// Writes current to path, replacing an earlier file only once the new one is complete, then
// makes saved equal to current. A failed save changes neither the file nor saved; its error
// names the file and what failed.
Result<void> SaveProjectFile(const std::string& path, const Project& current, Project& saved);

} // namespace brindlecast
