#pragma once

namespace brindlecast::app
{

class Dialogs;
class MainWindow;
struct CommandLine;

// The course of a start code once the window exists: the tip, the windows made at start-up,
// the project loaded, the unattended run or the message of a missing project. Returns whether
// interactive use follows. `headless` is true on a platform without a display.
bool TakeStartCourse(MainWindow& form, const CommandLine& line, Dialogs& dialogs, bool headless);

// The program's entry: reads the command line, builds the window and takes the course the
// start code names. Always returns 0.
int RunBrindlecast(int argc, char* argv[]);

} // namespace brindlecast::app
