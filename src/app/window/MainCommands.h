#pragma once

#include <QAction>
#include <QMenu>

namespace brindlecast::app
{

// The window's commands: the menu items and their toolbar twins, named as the window's code
// refers to them. The toolbar twins carry their own captions, so they are actions of their own
// that run the same handlers and follow the same enable rules.
struct MainCommands {
    // File
    QAction* New1 = nullptr;
    QAction* LoadProject1 = nullptr;
    QAction* SaveProject1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* SaveLog1 = nullptr;
    QAction* ClearLog1 = nullptr;
    QAction* Exit1 = nullptr;
    // Edit
    QAction* AddImages1 = nullptr;
    QAction* RemoveImages1 = nullptr;
    QAction* DuplicateImage1 = nullptr;
    QAction* SelectAll = nullptr;
    QAction* InvertSelection = nullptr;
    // Tools
    QAction* SplitAnimatedGif1 = nullptr;
    // Run
    QAction* StartConversion1 = nullptr;
    QAction* SpawnSession1 = nullptr;
    // Window: the panels' own show-and-hide actions, then the three resets
    QAction* Preview1 = nullptr;
    QAction* Images1 = nullptr;
    QAction* ProjectOptions1 = nullptr;
    QAction* OutputLogs1 = nullptr;
    QAction* ResetPanelLayout1 = nullptr;
    QAction* ResetMenuLayout1 = nullptr;
    QAction* ResetAllItems1 = nullptr;
    // Help
    QAction* Tipoftheday1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* WebPage1 = nullptr;
    QAction* About1 = nullptr;

    // The image list's popup menu
    QAction* ViewImage1 = nullptr;
    QAction* AddImage1 = nullptr;
    QAction* RemoveImagePopup = nullptr;
    QAction* DuplicateImagePopup = nullptr;
    // The output log's popup menu
    QAction* ViewOutputInfo1 = nullptr;
    QAction* ViewOutputonDefaultViewer1 = nullptr;
    QAction* ClearLog2 = nullptr;
    QAction* SaveLog2 = nullptr;

    // Toolbar twins
    QAction* ToolButtonNew = nullptr;
    QAction* ToolButtonOpen = nullptr;
    QAction* ToolButtonSave = nullptr;
    QAction* ToolButtonAdd = nullptr;
    QAction* ToolButtonRemoveImages = nullptr;
    QAction* ToolButtonStart = nullptr;
    QAction* ToolButtonHelp = nullptr;
};

} // namespace brindlecast::app
