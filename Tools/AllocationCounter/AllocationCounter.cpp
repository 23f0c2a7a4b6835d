#include "AllocationCounter/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Each thread counts its own, so that the driver's and the mixer's threads do not blur the game's figure.
thread_local int64_t allocations = 0;
}  // namespace

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Cinder {

AllocationCounter::AllocationCounter() : start(allocations) {}

int64_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace Cinder
