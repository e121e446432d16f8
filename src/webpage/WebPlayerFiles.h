#pragma once

#include "base/Result.h"

#include <filesystem>
#include <optional>

namespace brindlecast::webpage
{

// The installed Ruffle files (the brindlecast-web-player package): the folder holding ruffle.js,
// looked for beside the running program (a build tree) and in its share/brindlecast/ folder, as
// the tips are. None when the player is not installed.
std::optional<std::filesystem::path> installedWebPlayer();

// What the package that brings the player is called, for the messages that say how to get it.
inline constexpr const char* kWebPlayerPackage = "brindlecast-web-player";

// Copies the player's files (the folder's regular files, no subfolders) into `folder`/ruffle,
// which must not exist yet; on a failure the folder is removed again. The error names the file.
Result<void> copyWebPlayer(
    const std::filesystem::path& player, const std::filesystem::path& folder);

} // namespace brindlecast::webpage
