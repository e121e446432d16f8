#pragma once

#include <QAction>

namespace brindlecast::app
{

// The window's commands: the menu items and their toolbar twins. The toolbar twins carry their
// own captions, so they are actions of their own that trigger the menu item and follow the same
// enable rules. The object names are those saved layouts and scripts know.
struct MainCommands {
    // File
    QAction* newProject = nullptr;
    QAction* openProject = nullptr;
    QAction* saveProject = nullptr;
    QAction* saveProjectAs = nullptr;
    QAction* saveLog = nullptr;
    QAction* clearLog = nullptr;
    QAction* exit = nullptr;
    // Edit
    QAction* addImages = nullptr;
    QAction* removeImages = nullptr;
    QAction* duplicateImages = nullptr;
    QAction* selectAll = nullptr;
    QAction* invertSelection = nullptr;
    // Tools
    QAction* splitAnimatedGif = nullptr;
    // Run
    QAction* startConversion = nullptr;
    QAction* spawnSession = nullptr;
    QAction* playInBrowser = nullptr;
    // Window: the panels' own show-and-hide actions, then the three resets
    QAction* showPreview = nullptr;
    QAction* showImages = nullptr;
    QAction* showOptions = nullptr;
    QAction* showLogs = nullptr;
    QAction* showMovie = nullptr;
    QAction* resetPanelLayout = nullptr;
    QAction* resetMenuLayout = nullptr;
    QAction* resetEverything = nullptr;
    // Help
    QAction* tipOfTheDay = nullptr;
    QAction* help = nullptr;
    QAction* webPage = nullptr;
    QAction* about = nullptr;

    // Toolbar twins
    QAction* newTool = nullptr;
    QAction* openTool = nullptr;
    QAction* saveTool = nullptr;
    QAction* addTool = nullptr;
    QAction* removeTool = nullptr;
    QAction* startTool = nullptr;
    QAction* helpTool = nullptr;
};

} // namespace brindlecast::app
