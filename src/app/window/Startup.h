#pragma once

namespace brindlecast::app
{

class Dialogs;
class MainWindow;
struct CommandLine;

struct StartOutcome {
    bool interactive = false; // the window follows
    // 2 for a project missing, unreadable or refused (options included), 1 when the unattended
    // run wrote error lines or could not report, 0 otherwise: brindlecast-cli's statuses.
    int exitStatus = 0;
};

// The course of a start code once the window exists: the tip, the windows made at start-up,
// the project loaded, the unattended run (its report lines printed on standard output) or the
// message of a missing project. `headless` is true on a platform without a display.
StartOutcome TakeStartCourse(
    MainWindow& form, const CommandLine& line, Dialogs& dialogs, bool headless);

// The program's entry: reads the command line, builds the window and takes the course the
// start code names. Returns the exit status of the start (StartOutcome), 1 when memory ran out.
int RunBrindlecast(int argc, char* argv[]);

} // namespace brindlecast::app
