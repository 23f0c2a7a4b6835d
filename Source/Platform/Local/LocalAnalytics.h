/*
 * Passes analytics events on to the shared event log under the service name "analytics", and
 * answers the dependency check from a thread of its own.
 */
#pragma once

#include <thread>

#include "Platform/Local/EventLog.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"

namespace Cinder {

/// Writes the analytics events to the event log.
class LocalAnalytics final : public AnalyticsClient {
public:
    explicit LocalAnalytics(std::shared_ptr<EventLog> eventLog) : log(std::move(eventLog)) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        EventParameters table;
        for (const auto& parameter : parameters) table.emplace_back(parameter.Name, parameter.Value);
        log->Append("analytics", name, table);
    }

    /// It depends on nothing, so all is always available.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
        // The continuation runs off the caller's thread. A second call waits here for the thread
        // of the first to finish, as assigning to a running jthread joins it.
        worker = std::jthread(std::move(continuation), DependencyStatus::Available);
    }

    const AnalyticsApp& DefaultApp() const override { return app; }

private:
    std::shared_ptr<EventLog> log;
    const AnalyticsApp app{std::string(Platform::ApplicationIdentifier)};
    // Declared last, so it is destroyed first: the thread is joined while log and app still exist.
    std::jthread worker;
};

}  // namespace Cinder
