#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Platform/Services/SocialClient.h"

namespace Cinder {

struct AdValue;

/// Starts the social network's client, and reports to it what each ad earns. It outlives scene loads.
class FacebookInitializator final : public Component {
public:
    /// The first one created.
    static inline Ref<FacebookInitializator> Instance;

    void AdImpressionEvent(const AdValue& adValue, const std::string& adUnitId, const std::string& adFormat);

    /// Dropped while the client is not initialised.
    void LogAdImpression(double revenue, const EventParameters& adParameters);

    /// Stops game time while the client hides the game.
    static void OnHideGame(bool isGameShown);

    void OnCreate() override;

private:
    static void OnInitialized();
};

}  // namespace Cinder
