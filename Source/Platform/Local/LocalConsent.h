#pragma once

#include <string_view>

#include "Platform/Services/ConsentClient.h"

namespace Cinder {

class PreferenceStore;
class ServiceHost;

/// Asks every player once, wherever they live, whether ads may be personalised. Either answer allows ads.
class LocalConsent final : public ConsentClient {
public:
    /// 1 or 0 in the preference store, once the form has been answered.
    static constexpr std::string_view AnswerKey = "consent.personalizedAds";

    LocalConsent(ServiceHost& serviceHost, PreferenceStore& preferences) : host(serviceHost), store(preferences) {}

    bool CanRequestAds() const override;
    void Reset() override;
    void Update(const ConsentRequest& request, Completion onUpdated) override;
    void LoadAndShowFormIfRequired(Completion onDismissed) override;

private:
    void ShowForm(const Completion& onDismissed);

    ServiceHost& host;
    PreferenceStore& store;
};

}  // namespace Cinder
