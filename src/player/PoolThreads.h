#pragma once

namespace brindlecast::player
{

// Qt paints, converts and scales large pictures on the threads of its global pool, as the
// program's loads run there, and waits for them; a thread the system refuses (a limit on
// processes, or on address space for its stack) is waited for for ever. Starts the pool's
// threads now, as many as can run at once, and keeps them for the whole run, so that no later
// work waits for a thread that is never made, however the memory left shrinks. False when not
// even one can start: the program then ends with a message instead of waiting. Call once at
// start, before any work goes to the pool.
bool StartPoolThreadsForTheWholeRun();

} // namespace brindlecast::player
