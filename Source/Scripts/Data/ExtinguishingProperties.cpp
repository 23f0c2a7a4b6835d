/*
 * Sets the starting characteristics and options of the runner, the car and the helicopter. Each
 * constructor hands its table to the base, and the overrides pick which entries serve as capacity
 * and strength. An override must use a key from its own table, because GetCharacteristic throws
 * KeyNotFoundError for another body's.
 */
#include "Scripts/Data/ExtinguishingProperties.h"

namespace Cinder {

using enum CharacteristicID;

ExtinguishingRunningProperties::ExtinguishingRunningProperties()
    : ExtinguishingEquipment({
          {Extinguisher_Capacity, 100},
          {Extinguisher_Strength, 7},
          {Player_Protect_Mask, 200},
          {Player_Move_Speed, 3},
      }) {
    // Replaces the base's three thresholds with five, so levels begin at 1, 6, 15, 21 and 30
    // improvements.
    improveLevelUpValues = {1, 6, 15, 21, 30};
    ProtectMaskStock.emplace();
    AutoStockIncreasing = true;
}

Characteristic& ExtinguishingRunningProperties::ExtinguisherCapacity() const {
    return GetCharacteristic(Extinguisher_Capacity);
}

Characteristic& ExtinguishingRunningProperties::ExtinguisherStrength() const {
    return GetCharacteristic(Extinguisher_Strength);
}

void ExtinguishingRunningProperties::OnInitializate() {
    // Makes the mask's capacity follow its characteristic. The optional must already hold a
    // storage, which the constructor puts there, since its address is taken here.
    GetCharacteristic(Player_Protect_Mask).OnValueChange.Add(&*ProtectMaskStock, &ResourceStorage::SetCapacity);
}

ExtinguishingCarProperties::ExtinguishingCarProperties()
    : ExtinguishingTransport({
          {Car_Extinguisher_Capacity, 200},
          {Car_Extinguisher_Strength, 11},
          {Car_Move_Speed, 45},
      }) {}

Characteristic& ExtinguishingCarProperties::ExtinguisherCapacity() const {
    return GetCharacteristic(Car_Extinguisher_Capacity);
}

Characteristic& ExtinguishingCarProperties::ExtinguisherStrength() const {
    return GetCharacteristic(Car_Extinguisher_Strength);
}

ExtinguishingHelicopterProperties::ExtinguishingHelicopterProperties()
    : ExtinguishingTransport({
          {Helicopter_Extinguisher_Capacity, 2000},
          {Helicopter_Extinguisher_Strength, 25},
          {Helicopter_Move_Speed, 50},
      }) {
    ExtinguishAlwaysActive = true;
    // Sets the angle alone; any other override field keeps its default.
    extinguisherOverrideParams = {.Angle = 10};
}

Characteristic& ExtinguishingHelicopterProperties::ExtinguisherCapacity() const {
    return GetCharacteristic(Helicopter_Extinguisher_Capacity);
}

Characteristic& ExtinguishingHelicopterProperties::ExtinguisherStrength() const {
    return GetCharacteristic(Helicopter_Extinguisher_Strength);
}

}  // namespace Cinder
