#pragma once

#include <cstdint>

namespace Cinder {

/// Counts the calls of `operator new` that this thread makes during its life. Linking it into a program replaces that
/// operator there.
class AllocationCounter {
public:
    AllocationCounter();
    int64_t Count() const;

private:
    int64_t start;
};

}  // namespace Cinder
