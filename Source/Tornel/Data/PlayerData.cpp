/*
 * Picks the equipment record that belongs to a control: the running one is answered directly, and
 * any other control goes on to the transport lookup, which throws for one it does not know.
 */
#include "Tornel/Data/PlayerData.h"

#include <stdexcept>

namespace Cinder::Tornel {

PlayerData::PlayerData() = default;
PlayerData::~PlayerData() = default;

ExtinguishingEquipment& PlayerData::GetExtinguishingProperties(CurrentControl control) {
    if (control == CurrentControl::Running_Player) return ExtinguishingRunningProperties;
    return GetExtinguishingTransport(control);
}

ExtinguishingTransport& PlayerData::GetExtinguishingTransport(CurrentControl control) {
    if (control == CurrentControl::Car_Player) return ExtinguishingCarProperties;
    if (control == CurrentControl::Helicopter_Player) return ExtinguishingHelicopterProperties;
    throw std::exception();
}

// The pointers lead into this object, so they must not be kept beyond its lifetime.
std::array<ExtinguishingEquipment*, 3> PlayerData::GetAllExtinguishingProperties() {
    return {&ExtinguishingRunningProperties, &ExtinguishingCarProperties, &ExtinguishingHelicopterProperties};
}

}  // namespace Cinder::Tornel
