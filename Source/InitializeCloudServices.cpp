/*
 * Starts the cloud client and sends both kinds of failure, thrown at once or handed to the
 * callback, to the same log.
 */
#include "InitializeCloudServices.h"

#include "Engine/Core/Log.h"
#include "Platform/Platform.h"
#include "Platform/Services/CloudClient.h"

namespace Cinder {
namespace {

void LogFailure(const std::exception_ptr& failure) {
    try {
        // Rethrown to reach its message; a null pointer logs nothing.
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void InitializeCloudServices::OnStart() {
    try {
        Platform::Services().Cloud->Initialize({.EnvironmentName = environment}, LogFailure);
    } catch (const std::exception&) {
        LogFailure(std::current_exception());
    }
}

}  // namespace Cinder
