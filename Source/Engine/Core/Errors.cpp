/*
 * Turns the exception being handled into a log line and a count, which starts again when AppStatic
 * resets it.
 */
#include "Engine/Core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/AppStatic.h"
#include "Engine/Core/Log.h"

namespace Cinder {
namespace {
AppStatic<int> errorCount;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void Errors::ReportCurrent() noexcept {
    ++*errorCount;
    try {
        // Rethrows to learn the type, so a handler must be active; without one this ends the
        // program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Uncaught {}: {}", TypeName(typeid(error)), error.what());
    } catch (...) {
        Log::Error("Uncaught exception of an unknown type");
    }
}

int Errors::Count() {
    return *errorCount;
}

}  // namespace Cinder
