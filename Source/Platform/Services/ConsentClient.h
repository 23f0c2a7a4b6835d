#pragma once

#include <vector>

#include "Platform/Services/ServiceError.h"

namespace Cinder {

enum class DebugGeography { Disabled, EuropeanEconomicArea };

struct ConsentDebugSettings {
    std::vector<std::string> TestDeviceHashedIds;
    DebugGeography Geography = DebugGeography::Disabled;
};

struct ConsentRequest {
    std::optional<ConsentDebugSettings> Debug;
};

/// Asks the player's consent to ads. Its callbacks come on the main thread, between frames.
class ConsentClient {
public:
    virtual ~ConsentClient() = default;

    virtual bool CanRequestAds() const = 0;

    /// Forgets the player's answer.
    virtual void Reset() = 0;
    virtual void Update(const ConsentRequest& request, Completion onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;
};

}  // namespace Cinder
