/*
 * Reads and writes one tuned float in the preference store.
 */
#include "Scripts/Data/RemoteConfigData.h"

#include "Platform/Platform.h"

namespace Cinder {

std::optional<float> RemoteConfigData::StartExtinguishingCapacityMultiplier() const {
    // Asking for the key first keeps a value that was never stored distinct from a stored 0.
    if (!Platform::Preferences().HasKey(extinguisherCapacitySaveKey)) return std::nullopt;
    return Platform::Preferences().GetFloat(extinguisherCapacitySaveKey);
}

void RemoteConfigData::SetStartExtinguishingCapacityMultiplier(std::optional<float> value) {
    Platform::Preferences().SetFloat(extinguisherCapacitySaveKey, value.value());
}

}  // namespace Cinder
