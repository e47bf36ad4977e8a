/*
 * Replaces the global operator new and delete with malloc and free, counting each request on the
 * thread that makes it.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t count = 0;

}  // namespace

std::uint64_t zb::AllocationCount() { return count; }

void* operator new(std::size_t size) {
    ++count;
    // malloc may answer null for zero bytes, which would pass for a failure, so one byte is asked
    // for.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    return std::malloc(size > 0 ? size : 1);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
