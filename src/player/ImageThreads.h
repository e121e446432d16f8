#pragma once

namespace brindlecast::player
{

// Qt converts and scales large pictures on the threads of its global pool and waits for them;
// a thread the system refuses (a limit on processes, or on address space for its stack) is
// waited for for ever. Keeps the pool to the threads that can be started now, all at once.
// False when not even one can: then no large picture can be converted, and the caller ends
// with a message instead of waiting. Call once at start, before pictures are converted.
bool KeepImageThreadsToWhatCanStart();

} // namespace brindlecast::player
