/*
 * Entry point: passes the arguments to RunBrindlecast and returns its status.
 */
#include "app/window/Startup.h"

int main(int argc, char* argv[])
{
    return brindlecast::app::RunBrindlecast(argc, argv);
}
