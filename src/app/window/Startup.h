#pragma once

namespace brindlecast::app
{

// The program's entry: reads the command line, builds the window and takes the course the
// start code names. Always returns 0.
int RunBrindlecast(int argc, char* argv[]);

} // namespace brindlecast::app
