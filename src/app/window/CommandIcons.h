#pragma once

#include <QIcon>

namespace brindlecast::app
{

enum class CommandPicture {
    New,
    Open,
    Save,
    SaveAs,
    AddImages,
    RemoveImages,
    Run,
    Help,
    Exit,
    About
};

// The desktop theme's icon for the command, or else the program's own picture of it, drawn
// at whatever size and scale the toolbar or menu asks for.
QIcon CommandIcon(CommandPicture picture);

// The program's icon: the installed one of the desktop theme, else the copy built in.
QIcon ProgramIcon();

} // namespace brindlecast::app
