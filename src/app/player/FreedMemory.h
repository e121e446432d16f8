#pragma once

namespace brindlecast::app
{

// Hands memory the process has freed back to the system. The allocator keeps freed blocks
// for later use, in an area per thread, so a large movie read on a worker thread would keep the
// process large long after it was closed.
void returnFreedMemory();

} // namespace brindlecast::app
