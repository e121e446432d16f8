#pragma once

#include "base/Result.h"
#include "project/Project.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brindlecast
{

// Larger files are refused unread: a real project stays far below this even with many
// thousands of images.
inline constexpr std::size_t kProjectFileSizeLimit = 16 * 1024 * 1024;

// A project file that was accepted.
struct LoadedProject {
    // The message to show about the file's format version; empty for this version.
    std::string versionMessage;
};

// Reads the project file at path into current and saved. They change only when the file is
// accepted: then both hold the file's values and current is no longer `untouched`. A relative
// image path is taken from the project file's folder, so a project moved or shipped with its
// pictures finds them from any working folder. A file that is no project gives ProjectRefused
// and "Invalid File Format :\r\n" + path; one that cannot be read, a file error naming it.
// Nothing is shown; the caller shows LoadMessage and refreshes its view.
Result<LoadedProject> LoadProjectFile(const std::string& path, Project& current, Project& saved);

// The same, for source already read from path (path only goes into messages; image paths are
// kept as written).
Result<LoadedProject> ParseProjectText(
    std::string_view source, const std::string& path, Project& current, Project& saved);

// What a load has to tell the user: the error, or the version message; empty when the file
// was read silently.
const std::string& LoadMessage(const Result<LoadedProject>& load);

} // namespace brindlecast
