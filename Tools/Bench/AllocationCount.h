#pragma once

#include <cstdint>

namespace Cinder {

/// The calls of `operator new` that the main thread has made so far. Linking the program replaces that operator.
int64_t MainThreadAllocations();

}  // namespace Cinder
