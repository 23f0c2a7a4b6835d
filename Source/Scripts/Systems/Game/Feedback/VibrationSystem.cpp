/*
 * Turns game events into haptics. OnInit hooks a single pulse to improvements, emptied tanks,
 * fires put out, unlocked zones and the finished tutorial. The hydrant's zone events only flip
 * inHydrantZone, and OnFrame reads that flag to keep the long vibration going while the tank still
 * lacks enough.
 */
#include "Scripts/Systems/Game/Feedback/VibrationSystem.h"

#include "Platform/Platform.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Systems/Game/Feedback/RefillFeedback.h"

namespace Cinder {

void VibrationSystem::Vibrate(HapticPattern type) const {
    if (PlayerData->GameSettings.VibrationEnable()) Platform::Services().Haptics->Play(type);
}

void VibrationSystem::LongVibration() const {
    if (PlayerData->GameSettings.VibrationEnable()) Platform::Services().Haptics->Vibrate();
}

void VibrationSystem::OnInit() {
    const auto pulse = [this] { Vibrate(HapticPattern::Success); };
    // Hooks the equipment of all bodies, so the pulses don't depend on which one is controlled
    // now.
    for (auto* equipment : PlayerData->GetAllExtinguishingProperties()) {
        equipment->OnCharacteristicImprove.Add(this, pulse);
        equipment->ExtinguisherStock.OnStockEnd.Add(this, pulse);
    }
    // The pulse ignores the event's arguments, so a fire that a helper puts out is felt like the
    // player's own.
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) zone->OnSourceLuquidate.Add(this, pulse);
    PlayerData->UnlockedZonesData.OnZoneIDAdd.Add(this, pulse);
    PlayerData->TutorialData.OnTutorialComplete.Add(this, pulse);

    constexpr GameZoneID hydrant = GameZoneID::Water_Stock_Increase_Zone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(hydrant).AddListener(this, [this] { inHydrantZone = true; });
    GameData->GameZonesInfo.GetGameZoneExitEvent(hydrant).AddListener(this, [this] { inHydrantZone = false; });

    // A switch is felt to move even when it turns vibration off.
    const auto confirm = [] { Platform::Services().Haptics->Play(HapticPattern::Success); };
    PlayerData->GameSettings.OnVibrationChange.Add(this, confirm);
    PlayerData->GameSettings.OnMusicChange.Add(this, confirm);
}

void VibrationSystem::OnFrame() {
    if (!inHydrantZone) return;
    // Looked up each frame, so a change of control inside the zone moves on to the new body's
    // tank.
    const auto& equipment = PlayerData->GetExtinguishingProperties(PlayerControlsData->CurrentControl());
    // Falls silent by itself once the gap is 1 or less: with a capacity of 50, a stock of 48
    // vibrates and 49.5 does not.
    if (RefillIsNoticeable(equipment.ExtinguisherStock)) LongVibration();
}

}  // namespace Cinder
