#pragma once

#include "Platform/Local/EventLog.h"
#include "Platform/Local/ServiceHost.h"

namespace Cinder {

/// Writes the social network's app events to the event log. It has no view that would hide the game.
class LocalSocial final : public SocialClient {
public:
    LocalSocial(ServiceHost& serviceHost, std::shared_ptr<EventLog> eventLog)
        : host(serviceHost), log(std::move(eventLog)) {}

    bool IsInitialized() const override { return initialized; }

    void Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) override {
        host.Post([this, onComplete = std::move(onComplete)] {
            initialized = true;
            onComplete();
        });
    }

    void ActivateApp() override { LogAppEvent("activate_app", std::nullopt, {}); }

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        log->Append("social", name, parameters, valueToSum);
    }

private:
    ServiceHost& host;
    std::shared_ptr<EventLog> log;
    bool initialized = false;
};

}  // namespace Cinder
