/*
 * Replaces the global allocation and release functions so that a LargeAllocationsFail object can
 * make large requests throw. Every form of new goes through Allocate, which compares the size with
 * a shared threshold. Every form of delete passes the block to free.
 */
#include "LargeAllocationsFail.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace
{

// The threshold is shared by all threads. It starts at the largest size_t, which only a request of
// exactly that size reaches.
std::atomic<std::size_t> failingSize { std::numeric_limits<std::size_t>::max() };

void* Allocate(std::size_t bytes)
{
    if (bytes >= failingSize.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    // A zero-byte request asks malloc for one byte, so that new still returns a usable pointer.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

} // namespace

LargeAllocationsFail::LargeAllocationsFail(std::size_t bytes)
{
    failingSize = bytes;
}

LargeAllocationsFail::~LargeAllocationsFail()
{
    failingSize = std::numeric_limits<std::size_t>::max();
}

// Every ordinary form, so that each allocation and its release meet the same allocator.
void* operator new(std::size_t bytes)
{
    return Allocate(bytes);
}

void* operator new[](std::size_t bytes)
{
    return Allocate(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    // The nothrow form turns the thrown bad_alloc into a null result.
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept
{
    return operator new(bytes, tag);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
