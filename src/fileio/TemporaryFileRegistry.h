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

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files in progress before they end the
// process, and ignores SIGXFSZ, so that a write past the file size limit fails as a write error
// that is reported instead of killing the process. Programs call it once at start; a later
// handler of their own for one of these signals may end with endAfterRemovingTemporaryFiles.
void removeTemporaryFilesOnTermination();

} // namespace brindlecast::fileio
