#pragma once

#include <string_view>

#include "FirstInstance.h"
#include "Quillet/Singleton.h"

// The places that the layer keeps for services which this game does not use.
namespace Cinder::Quillet {

/// Reserved for a log of the layer's own.
inline void WriteLogMessage(std::string_view /*message*/) {}

/// Reserved for an ad mediation service.
class IMediationAdManager {
public:
    virtual ~IMediationAdManager() = default;
    virtual void RequestAllAds() = 0;
};

/// Reserved for further analytics services.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
};

/// Reserved for the list of those providers.
struct AnalyticsManager {};

/// Reserved for the layer's link to the analytics service. One lives for the whole run.
class FirebaseAnalyticsProvider final : public Component {
public:
    static inline Ref<FirebaseAnalyticsProvider> instance;

    void OnStart() override { KeepFirstInstance(instance, *this); }
};

/// Reserved for the impressions of a mediation service. One lives for the whole run.
class MopubImpressionHandler final : public Component {
public:
    static inline Ref<MopubImpressionHandler> instance;

    void OnCreate() override { KeepFirstInstance(instance, *this); }
};

/// Reserved for the impressions of another.
class MaxImpressionHandler final : public Component {};

/// Reserved for milestones in the number of ads seen.
class ImpressionAchivements final : public Component {};

/// Reserved for loading ads again when the network returns.
class DisconnectionAdRequester final : public Component {};

/// Reserved for a network check of the layer's own.
class InternetChecker final : public Component {};

/// Reserved for review requests of the layer's own.
class StoreReviewManager final : public Singleton<StoreReviewManager> {};

}  // namespace Cinder::Quillet
