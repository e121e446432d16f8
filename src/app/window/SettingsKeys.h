#pragma once

#include <QSettings>

namespace brindlecast::app
{

// The per-user store of the window's preference and layouts.
inline constexpr const char* kSettingsOrganisation = "VAQSoftware";
inline constexpr const char* kSettingsApplication = "Brindlecast";
inline constexpr const char* kTipOfTheDayKey = "Settings/tipoftheday";
inline constexpr const char* kPanelsKey = "Settings/Panels";
inline constexpr const char* kMenusKey = "Settings/Menus";
// The window's place and size on the screen.
inline constexpr const char* kGeometryKey = "Settings/Geometry";
// The screen's scale (device pixels per pixel) when the window's size and panels were stored.
inline constexpr const char* kLayoutScaleKey = "Settings/LayoutScale";
// The user's history: the last projects and the folders the file dialogs were last used in.
inline constexpr const char* kRecentProjectsKey = "History/RecentProjects";
inline constexpr const char* kProjectFolderKey = "History/ProjectFolder";
inline constexpr const char* kImageFolderKey = "History/ImageFolder";

} // namespace brindlecast::app
