/*
 * Stands in for consent, analytics, haptics and the browser. Callbacks run before the call
 * returns, with results that the test sets in public fields beforehand, and calls leave their mark
 * in lists and counters that it reads afterwards. Nothing here clears those records, so they cover
 * the object's whole life.
 */
#pragma once

#include <algorithm>

#include "Platform/Services/AnalyticsClient.h"
#include "Platform/Services/ConsentClient.h"
#include "Platform/Services/DeviceServices.h"

// Outside services that answer at once as the test says, and remember what they were asked.
namespace Cinder {

struct ScriptedConsent final : ConsentClient {
    bool CanRequestAds() const override { return Given; }
    void Reset() override { Given = false; }

    void Update(const ConsentRequest& request, Completion onUpdated) override {
        // Stored before the answer, so that the callback already finds the request. `Given` stays
        // as it was, whatever the outcome.
        Requests.push_back(request);
        onUpdated(UpdateError);
    }

    void LoadAndShowFormIfRequired(Completion onDismissed) override {
        // A form without an error counts as consent; with FormError set, consent is withdrawn even
        // if it stood before.
        Given = !FormError;
        onDismissed(FormError);
    }

    bool Given = true;
    std::optional<ServiceError> UpdateError;
    std::optional<ServiceError> FormError;
    std::vector<ConsentRequest> Requests;
};

struct RecordedAnalytics final : AnalyticsClient {
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        Names.emplace_back(name);
        Parameters.push_back(parameters);
    }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override { continuation(Status); }
    const AnalyticsApp& DefaultApp() const override { return App; }

    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(Names, name)); }

    /// Of each event, in order.
    std::vector<std::string> Names;
    // Entry i belongs to the event at Names[i].
    std::vector<std::vector<AnalyticsParameter>> Parameters;

    DependencyStatus Status = DependencyStatus::Available;
    AnalyticsApp App;
};

struct RecordedHaptics final : Haptics {
    void Play(HapticPattern /*pattern*/) override { ++Pulses; }
    void Vibrate() override { ++LongVibrations; }

    int Pulses = 0;
    int LongVibrations = 0;
};

struct RecordedBrowser final : Browser {
    void Open(const std::string& address) override { Opened.push_back(address); }

    std::vector<std::string> Opened;
};

}  // namespace Cinder
