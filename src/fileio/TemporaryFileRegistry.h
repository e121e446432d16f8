#pragma once

namespace brindlecast::fileio
{

// The temporary files being written right now, kept where a signal handler can reach them, so
// that a process ended by a signal removes them first instead of leaving hidden files behind.

// Adds a temporary file; gives its slot, or -1 when every slot is taken (the file then loses
// only this protection).
int registerTemporaryFile(const char* path);
void unregisterTemporaryFile(int slot);

// Removes every registered temporary file. Async-signal-safe.
void removeRegisteredTemporaryFiles();

// For use inside a signal handler: removes the registered temporary files, then ends the
// process with `signal` by its default action once the handler returns.
void endAfterRemovingTemporaryFiles(int signal);

// Makes every signal that ends a process by default (SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGABRT
// and the others) remove the temporary files in progress before it ends the process. SIGXFSZ
// is ignored and SIGPIPE caught without effect, so that a write past the file size limit or to
// a closed pipe fails as a write error that is reported instead of killing the process.
// Programs call it once at start; a later handler of their own for one of these signals may
// end with endAfterRemovingTemporaryFiles.
void removeTemporaryFilesOnTermination();

// For a std::bad_alloc caught at a program's top level: removes the temporary files and says
// "`program`: out of memory" on standard error, allocating nothing; gives exit status 1.
int endForWantOfMemory(const char* program);
// Makes a std::bad_alloc that escapes every handler (a thread's, a destructor's) end the
// process as endForWantOfMemory does instead of by abort. Other exceptions keep the default.
void endForWantOfMemoryWhenUncaught(const char* program);

} // namespace brindlecast::fileio
