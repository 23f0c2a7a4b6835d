#include "InitFB.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"

namespace Cinder {
namespace {

const char* NameOf(DependencyStatus status) {
    constexpr std::array names{"Available", "UnavailableDisabled", "UnavailablePermission", "UnavailableOther"};
    return names.at(static_cast<size_t>(status));
}

}  // namespace

void InitFB::OnStart() {
    AnalyticsClient& client = *Platform::Services().Analytics;

    // The client waits for its worker as it ends, by when no virtual call may be made on it any more.
    client.CheckAndFixDependencies([place = app, defaultApp = &client.DefaultApp()](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            *place = defaultApp;
        } else {
            Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        }
    });
}

}  // namespace Cinder
