#pragma once

#include <cstddef>

// While one lives, every allocation through operator new of at least `bytes` throws
// std::bad_alloc, the way a process short of address space fails its large allocations. The
// test program that links it replaces the global operator new; unarmed it only calls malloc.
class LargeAllocationsFail
{
public:
    explicit LargeAllocationsFail(std::size_t bytes);
    ~LargeAllocationsFail();
    LargeAllocationsFail(const LargeAllocationsFail&) = delete;
    LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};
