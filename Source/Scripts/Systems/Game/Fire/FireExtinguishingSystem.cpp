/*
 * Runs the player's spraying. Zone events keep the list of active fire zones, and each update
 * decides whether the jet is on, drains the tank, weakens the fires in the cone and aims the jets
 * at the nearest one. OnExtinguishing first refreshes player, cachedFireZones and the smoothed
 * aim, which the methods it calls then read, so that order matters. The on/off state lives in
 * ExtinguishingProgress, where zone and control events set it as well as the update.
 */
#include "Scripts/Systems/Game/Fire/FireExtinguishingSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/Physics.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Player.h"

namespace Cinder {
namespace {

ExtinguishingType TypeOf(CurrentControl control) {
    if (control == CurrentControl::Helicopter_Player) return ExtinguishingType::Helicopter;
    return control == CurrentControl::Car_Player ? ExtinguishingType::Car : ExtinguishingType::Player;
}

}  // namespace

void FireExtinguishingSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) {
        zone->OnZoneLuquidate.Add(this, [this](FireZone& liquidated) {
            PlayerData->StatisticsInfo.IncreaseExtinguishedZonesCount();
            // A zone that is put out leaves the active list here, without waiting for the body to
            // walk out of it.
            RemoveActiveFireZone(liquidated);
        });
        zone->OnSourceLuquidate.Add(this, [this](FireSourceComponent&, ExtinguishingArgs args) {
            PlayerData->StatisticsInfo.IncreaseExtinguishedFireSourcesCount(args);
        });
    }

    constexpr GameZoneID kind = GameZoneID::Fire_Extinguishing_Zone;
    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(kind).AddListener(this, &FireExtinguishingSystem::OnFireZoneEnter);
    zones.GetGameZoneStayEvent(kind).AddListener(this, &FireExtinguishingSystem::OnFireZoneStay);
    zones.GetGameZoneExitEvent(kind).AddListener(this, &FireExtinguishingSystem::OnFireZoneExit);
    PlayerControlsData->OnControlChange.AddListener(this, &FireExtinguishingSystem::OnCurrentControlChange);
}

FireZone* FireExtinguishingSystem::TryFindFireZone(const ZoneArgs& args) {
    return FindZoneArg<FireZone>(args);
}

void FireExtinguishingSystem::OnFireZoneEnter(const ZoneArgs& args) {
    FireZone* zone = TryFindFireZone(args);
    // A zone that doesn't accept the current body or isn't open is not made active by entering it.
    if (zone != nullptr && zone->Accepts(PlayerControlsData->CurrentControl()) && zone->IsOpen()) {
        AddActiveFireZone(*zone);
    }
}

void FireExtinguishingSystem::OnFireZoneExit(const ZoneArgs& args) {
    FireZone* zone = TryFindFireZone(args);
    if (zone == nullptr) return;
    RemoveActiveFireZone(*zone);
    // Once the last zone is gone, OnExtinguishing returns before it recalculates the state, so the
    // jet has to be turned off here. If other zones are still active, the next update decides
    // afresh.
    if (!Equipment().ExtinguishAlwaysActive) SetExtinguishingActive(false);
}

void FireExtinguishingSystem::OnCurrentControlChange(CurrentControl control) {
    if (PlayerData->GetExtinguishingProperties(control).ExtinguishAlwaysActive) SetExtinguishingActive(true);
    // Comes after the first check, so off wins when both conditions hold.
    if (PlayerControlsData->LastControl() == CurrentControl::Helicopter_Player) SetExtinguishingActive(false);
}

void FireExtinguishingSystem::AddActiveFireZone(FireZone& zone) {
    SetExtinguishingActive(true);
    GameData->ExtinguishingProgress.AddActiveFireZone(zone);
}

void FireExtinguishingSystem::RemoveActiveFireZone(FireZone& zone) {
    GameData->ExtinguishingProgress.RemoveActiveFireZone(zone);
}

void FireExtinguishingSystem::SetExtinguishingActive(bool active) {
    GameData->ExtinguishingProgress.SetExtinguishingActive(active);
}

void FireExtinguishingSystem::OnUpdate() {
    const std::optional<Vec3> sprayed = OnExtinguishing();
    // Runs on each update, also with no fire sprayed, so that the jets let go of their last
    // target. Without a current body there is nothing to aim.
    if (const Ref<Player> body = PlayerControlsData->CurrentPlayer()) AimJets(body->Extinguishers, sprayed);
}

std::optional<Vec3> FireExtinguishingSystem::OnExtinguishing() {
    const ExtinguishingProgress& progress = GameData->ExtinguishingProgress;
    if (progress.ActiveFireZones().empty()) return std::nullopt;

    player = PlayerControlsData->CurrentPlayer();
    CacheActiveFireZones();
    // The aim follows the nozzle with a lag, closing a share of the gap on each update. A rate of
    // 6 and a step of 0.02 seconds would close 0.12 of it.
    lastExtinguishingDirection =
        Slerp(lastExtinguishingDirection, player->ExtinguishingDirection->Forward(), aimFollowRate * Time::Delta());

    // The state has to be set before it is read back below. When it turns out false, the update
    // ends with no water spent and no fire touched.
    SetExtinguishingActive(CalculateExtinguishingActive());
    if (!progress.ExtinguishingInProgress()) return std::nullopt;
    const ExtinguishingEquipment& equipment = Equipment();
    return Extinguish(equipment.ExtinguishingDistance(),
                      std::max(equipment.ExtinguisherStrength() * conePerStrength, narrowestCone));
}

void FireExtinguishingSystem::CacheActiveFireZones() {
    // Extinguish loops over this cache and not over the live list, from which RemoveActiveFireZone
    // can drop a zone as its fires go out.
    cachedFireZones = GameData->ExtinguishingProgress.ActiveFireZones();
}

bool FireExtinguishingSystem::CalculateExtinguishingActive() const {
    // Such equipment skips all the checks below, those of the stock and the mask included.
    if (Equipment().ExtinguishAlwaysActive) return true;

    const bool moving = glm::length(UserInput->JoystickOffcet()) > joystickDeadZone;
    const float angle = moving ? extinguishingActivationAngle : standingActivationAngle;
    const SceneObject& nozzle = *player->ExtinguishingDirection;
    // Judged by where the nozzle points now, not by the smoothed aim. The ray keeps the jet off
    // while an obstacle stands within nozzleClearance of the nozzle.
    return FireSourceIsNear(Equipment().ExtinguishingDistance(), angle, player->Position(), nozzle.Forward(),
                            cachedFireZones, true) &&
           !Physics::CastRay(nozzle.Position(), nozzle.Forward(), nozzleClearance, GetTargetRayMask()) &&
           !ExtinguisherStockIsEnd() && !ProtectMaskIsEnd();
}

std::optional<Vec3> FireExtinguishingSystem::Extinguish(float maxDistance, float extinguisherAngle) {
    // Not halved, unlike the activation angle: 20 means 20 degrees to either side of the aim, a
    // minDot of about 0.94.
    const float minDot = std::cos(extinguisherAngle * DegreesToRadians);
    // Negative because it lowers the intensity, and scaled by the time step so that the frame rate
    // doesn't change the result.
    const float amount = -Equipment().ExtinguishingStrength() * Time::Delta();
    const ExtinguishingArgs args{TypeOf(PlayerControlsData->CurrentControl())};
    // Water is spent once per update, however many fires the jet meets and even if it meets none.
    Equipment().ExtinguisherStock.ChangeStock(-waterPerSecond * Time::Delta());

    std::optional<Vec3> nearest;
    const Vec3 from = player->Position();
    for (const auto& zone : cachedFireZones) {
        for (const auto& source : zone->FireSources) {
            const Vec3 fire = source->Position();
            if (source->FireLuquidated() || !FireInVisibleZone(*player, fire, minDot, maxDistance)) continue;
            // Chosen before the fire is weakened, so one that goes out in this pass is still the
            // target for this update.
            if (!nearest || glm::distance(from, fire) < glm::distance(from, *nearest)) nearest = fire;
            // Every fire in the cone takes the full amount; it is not shared out among them.
            ExtinguishFire(*source, amount, args);
        }
    }
    return nearest;
}

bool FireExtinguishingSystem::FireInVisibleZone(const Player& body, Vec3 firePosition, float minDot,
                                                float maxDistance) const {
    // The smoothed aim decides here, so the water trails a quick turn of the nozzle. Fires outside
    // the cone are rejected before the line cast.
    return FireInJet(body.Position(), lastExtinguishingDirection, firePosition, minDot, maxDistance) &&
           !Physics::CastLine(body.ExtinguishingDirection->Position() + sightAboveNozzle, firePosition + sightAboveFire,
                              GetTargetRayMask()) &&
           CheckFireHeightAvailability(body.Position(), firePosition, true);
}

ExtinguishingEquipment& FireExtinguishingSystem::Equipment() const {
    return PlayerData->GetExtinguishingProperties(PlayerControlsData->CurrentControl());
}

bool FireExtinguishingSystem::ExtinguisherStockIsEnd() const {
    return Equipment().ExtinguisherStock.StockIsEnd();
}

bool FireExtinguishingSystem::ProtectMaskIsEnd() const {
    const auto& mask = Equipment().ProtectMaskStock;
    // Equipment without a mask doesn't count as having run out of it.
    return mask && mask->StockIsEnd();
}

}  // namespace Cinder
