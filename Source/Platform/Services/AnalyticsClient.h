#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Cinder {

struct AnalyticsParameter {
    std::string Name;
    double Value = 0;

    bool operator==(const AnalyticsParameter&) const = default;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailablePermission, UnavailableOther };

/// The analytics client's record of this application.
struct AnalyticsApp {
    std::string Name;
};

/// The analytics service. Logging is fire and forget.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    void LogEvent(std::string_view name) { LogEvent(name, {}); }
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;

    /// `continuation` runs on a worker thread, which has ended by the time the client has.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;

    virtual const AnalyticsApp& DefaultApp() const = 0;
};

}  // namespace Cinder
