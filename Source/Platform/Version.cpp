/*
 * Returns the CINDER_VERSION text, which is fixed at compile time.
 */
#include "Platform/Version.h"

namespace Cinder {

std::string_view Version() {
    return CINDER_VERSION;
}

}  // namespace Cinder
