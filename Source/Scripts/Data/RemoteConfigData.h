#pragma once

#include <optional>

#include "Engine/Core/Event.h"

namespace Cinder {

/// The place for remotely tuned values. No source is connected, so its event is never raised.
class RemoteConfigData {
public:
    static constexpr const char* extinguisherCapacitySaveKey = "StartExtinguishingCapacityMultiplier";

    bool WasFetched = false;
    Event<> OnConfigValuesChange;

    void Fetch() {}

    /// Kept in the preference store. Setting an empty value throws std::bad_optional_access.
    std::optional<float> StartExtinguishingCapacityMultiplier() const;
    void SetStartExtinguishingCapacityMultiplier(std::optional<float> value);
};

}  // namespace Cinder
