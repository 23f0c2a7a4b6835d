/*
 * Replaces the global allocation functions so that a counter can tell how often its own thread has
 * allocated since the counter was made.
 */
#include "Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocations = 0;
}

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing form would take for exhausted memory.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Cinder {

AllocationCounter::AllocationCounter() : start(allocations) {}

int64_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace Cinder
