/*
 * Wears or restores the current body's mask each frame while the player is in a fire zone, by the
 * distance to the nearest burning fire. Leaving the zone tops up the masks of all bodies and stops
 * the per-frame work. A mask that runs out starts a dark pulse, which starts itself again from its
 * own completion callback until the mask has recovered.
 */
#include "Scripts/Systems/Game/Fire/ProtectMaskSystem.h"

#include <algorithm>

#include "Engine/UI/FadeGroup.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Screens/GameUIScreen.h"

namespace Cinder {

void ProtectMaskSystem::OnInit() {
    constexpr GameZoneID kind = GameZoneID::Fire_Extinguishing_Zone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(kind).AddListener(this, &ProtectMaskSystem::OnEnterToFire);
    GameData->GameZonesInfo.GetGameZoneExitEvent(kind).AddListener(this, &ProtectMaskSystem::OnExitFromFire);
    for (ExtinguishingEquipment* equipment : PlayerData->GetAllExtinguishingProperties()) {
        if (auto& mask = equipment->ProtectMaskStock)
            mask->OnStockEnd.Add(this, &ProtectMaskSystem::StartDarkScreenBlink);
    }
}

void ProtectMaskSystem::OnUpdate() {
    // The availability check has to stay ahead of the dereference below: the player may have
    // changed to a body without a mask since entering, and its optional is empty.
    if (!playerInFireZone || !PlayerData->TutorialData.TutorialCompleteness() || !PlayerAvailability()) return;
    const std::optional<float> distance = DistanceToNearestFire();
    if (!distance) return;
    const float wear = Time::Delta() * protectMaskDecreaseSpeed;
    // At the default speed of 2, a second spent nearer than 1.7 costs 2 units of stock, and a
    // second further off gives back 3 * 2 = 6.
    CurrentMask()->ChangeStock(*distance < smokeDistance ? -wear : recoveryFactor * wear);
}

std::optional<ResourceStorage>& ProtectMaskSystem::CurrentMask() const {
    return PlayerData->GetExtinguishingProperties(PlayerControlsData->CurrentControl()).ProtectMaskStock;
}

bool ProtectMaskSystem::PlayerAvailability() const {
    return CurrentMask().has_value();
}

std::optional<float> ProtectMaskSystem::DistanceToNearestFire() const {
    const Vec3 runner = PlayerControlsData->RunningPlayer->Position();
    std::optional<float> nearest;
    for (const auto& zone : GameData->ExtinguishingProgress.ActiveFireZones()) {
        for (const auto& source : zone->FireSources) {
            if (source->FireLuquidated()) continue;
            const float distance = glm::distance(runner, source->Position());
            // The first burning source is compared with itself, so the result stays empty only
            // when no active zone has a fire burning.
            nearest = std::min(distance, nearest.value_or(distance));
        }
    }
    return nearest;
}

void ProtectMaskSystem::OnEnterToFire() {
    if (PlayerAvailability()) playerInFireZone = true;
}

void ProtectMaskSystem::OnExitFromFire() {
    for (ExtinguishingEquipment* equipment : PlayerData->GetAllExtinguishingProperties()) {
        if (auto& mask = equipment->ProtectMaskStock) mask->ChangeStock(mask->Capacity());
    }
    playerInFireZone = false;
}

void ProtectMaskSystem::StartDarkScreenBlink() {
    if (screenIsBlink) return;
    FadeGroup& darkness = *screen->DarkScreen;
    clearTween.Kill();
    // The stock is looked at only between pulses, so a pulse under way runs to its end. A body
    // without a mask clears the screen just as a recovered mask does.
    if (const auto& mask = CurrentMask(); !mask || mask->Stock() > spentStock) {
        clearTween = darkness.FadeTo(0, clearDuration);
        return;
    }

    screenIsBlink = true;
    Sequence(*this)
        .Append(darkness.FadeTo(darkestAlpha, 1 / blinkFrequency))
        .Append(darkness.FadeTo(lightestAlpha, 1 / blinkFrequency))
        .OnComplete([this] {
            // The flag must drop before the call, or the guard at the top would return and leave
            // the screen at the lighter of the two dark levels.
            screenIsBlink = false;
            StartDarkScreenBlink();
        });
}

}  // namespace Cinder
