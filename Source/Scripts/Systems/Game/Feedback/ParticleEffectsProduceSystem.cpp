/*
 * Spawns a hidden copy of each effect's particles at start and replays those copies when upgrades,
 * unlocks, liquidated zones and control changes are announced. The listeners lead through Produce
 * or the ProduceAt methods to ProduceEffect, which moves the copy, plays it and hides it after its
 * lifetime. CacheEffects has to run before the first event arrives, since playing reads Copies.
 * Hydrants work differently: their own idle and active effects are swapped, and lastHydrant
 * remembers which one to switch back when the tank fills.
 */
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"

#include <algorithm>

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/HydrantComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/HelperProperties.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Systems/Game/Feedback/RefillFeedback.h"

namespace Cinder {
namespace {

/// The fire base's first upgrade brings it to this level.
constexpr int firstUpgradedBaseLevel = 2;

Vec3 Above(const Component& body) {
    return body.Position() + Axis::Up;
}

}  // namespace

ParticleEffect& ParticleEffectsProduceSystem::Effect::EffectParticle() const {
    // Throws std::out_of_range when the entry has no copies, as before CacheEffects has run.
    return *Copies.at(0);
}

void ParticleEffectsProduceSystem::Produce(EffectType effectType, Vec3 position) {
    ProduceEffect(GetEffect(effectType).EffectParticle(), position);
}

const ParticleEffectsProduceSystem::Effect& ParticleEffectsProduceSystem::GetEffect(EffectType effectType) const {
    // The first entry of a type wins, so a duplicate further down the list is cached but not found
    // here.
    const auto found = std::ranges::find(effects, effectType, &Effect::EffectType);
    if (found == effects.end()) throw KeyNotFoundError("Effect not set");
    return *found;
}

void ParticleEffectsProduceSystem::OnInit() {
    CacheEffects();
    ListenToUpgrades();
    ListenToZones();
    // The tank can fill while the body still stands at the hydrant, so the effects go back to idle
    // here without waiting for the exit. No hydrant is remembered until one has been used, hence
    // the check.
    PlayerData->ExtinguishingRunningProperties.ExtinguisherStock.OnStockFull.Add(this, [this] {
        if (lastHydrant) SetLastHydrantRunning(false);
    });
    PlayerControlsData->OnControlChange.AddListener(this, &ParticleEffectsProduceSystem::ProduceAtBody);
}

void ParticleEffectsProduceSystem::CacheEffects() {
    for (Effect& effect : effects) {
        for (const auto& particles : effect.EffectParticles) {
            ParticleEffect& copy = particles.Spawn({.Parent = &Object()});
            copy.Object().SetActive(false);
            copy.Stop();
            // Copies keeps the order of EffectParticles, which ProduceAtFireBase relies on to pick
            // by level.
            effect.Copies.emplace_back(copy);
        }
    }
}

void ParticleEffectsProduceSystem::ListenToUpgrades() {
    const auto atCar = [this] { ProduceAtBody(CurrentControl::Car_Player); };
    PlayerData->ExtinguishingCarProperties.OnCharacteristicImprove.Add(this, atCar);
    PlayerData->ExtinguishingCarProperties.OnTransportBought.Add(this, atCar);
    PlayerData->ExtinguishingRunningProperties.OnCharacteristicImprove.Add(
        this, [this] { ProduceAtBody(CurrentControl::Running_Player); });

    // Helpers already owned are hooked here. One that is added later is hooked as it arrives, and
    // also gets its effect at once.
    for (const auto& helper : PlayerData->HelpersData.HelpersProperties()) ListenToHelper(*helper);
    PlayerData->HelpersData.OnHelperAdd.Add(this, [this](HelperProperties& helper) {
        ListenToHelper(helper);
        ProduceAtHelper(helper);
    });
    PlayerData->ProgressInfo.OnFireBaseLevelIncrease.Add(this, &ParticleEffectsProduceSystem::ProduceAtFireBase);
}

void ParticleEffectsProduceSystem::ListenToZones() {
    PlayerData->UnlockedZonesData.OnZoneAdd.Add(this,
                                                [this](UnlockableZoneComponent& zone, const UnlockZoneArgs& args) {
                                                    if (args.WithParticleEffect)
                                                        Produce(EffectType::Unlock_Zone, zone.Position());
                                                });
    for (const auto& fireZone : GameData->ExtinguishingProgress.FireZones()) {
        fireZone->OnZoneLuquidate.Add(this, [this](FireZone& zone) {
            // GroupIsOut holds the effect back for a zone whose group still burns. It plays above
            // the player, not at the zone.
            if (zone.GroupIsOut()) Produce(EffectType::Zone_Liquidate, Above(*PlayerControlsData->CurrentPlayer()));
        });
    }

    constexpr GameZoneID hydrant = GameZoneID::Water_Stock_Increase_Zone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(hydrant).AddListener(
        this, [this](const ZoneArgs& args) { OnHydrantActiveChange(args, true); });
    GameData->GameZonesInfo.GetGameZoneExitEvent(hydrant).AddListener(
        this, [this](const ZoneArgs& args) { OnHydrantActiveChange(args, false); });
}

void ParticleEffectsProduceSystem::ListenToHelper(HelperProperties& helper) {
    helper.OnHelperImprove.Add(this, &ParticleEffectsProduceSystem::ProduceAtHelper);
}

void ParticleEffectsProduceSystem::ProduceAtBody(CurrentControl control) {
    const Player& body = *PlayerControlsData->GetPlayer(control);
    switch (control) {
        case CurrentControl::Running_Player: Produce(EffectType::Player_Improve, Above(body)); break;
        case CurrentControl::Car_Player: Produce(EffectType::Car_Improve, Above(body)); break;
        case CurrentControl::Helicopter_Player: Produce(EffectType::Helicopter_Improve, body.Position()); break;
    }
}

void ParticleEffectsProduceSystem::ProduceAtHelper(const HelperProperties& helper) {
    Produce(EffectType::Helper_Improve, Above(*helper.Helper));
}

void ParticleEffectsProduceSystem::ProduceAtFireBase(int level) {
    const auto& copies = GetEffect(EffectType::Fire_Base_Improve).Copies;
    // Level 2 takes copy 0 and level 3 takes copy 1. A lower level also takes copy 0, because
    // raising it first keeps the unsigned index from wrapping below zero. Past the end the last
    // copy stays in use: with three copies, level 6 gives index 4, which is held to 2.
    const size_t index = std::max(level, firstUpgradedBaseLevel) - firstUpgradedBaseLevel;
    ProduceEffect(*copies.at(std::min(index, copies.size() - 1)), fireBasePosition);
}

// Calls for the same effect share one copy, so a second call moves it to the new place instead of
// adding another. The copy is captured by reference and has to outlive its timer.
void ParticleEffectsProduceSystem::ProduceEffect(ParticleEffect& particles, Vec3 position) {
    particles.Object().SetActive(true);
    particles.Object().SetPosition(position);
    particles.Play();
    particles.After(particles.StartLifetime, [&particles] {
        particles.Stop();
        particles.Object().SetActive(false);
    });
}

void ParticleEffectsProduceSystem::OnHydrantActiveChange(const ZoneArgs& args, bool enable) {
    const auto& equipment = PlayerData->GetExtinguishingProperties(PlayerControlsData->CurrentControl());
    // Only entering depends on the tank: a nearly full one leaves the hydrant idle. Leaving is not
    // held back, because the tank may have filled by then and the active effect must still end.
    if (enable && !RefillIsNoticeable(equipment.ExtinguisherStock)) return;
    auto* hydrant = FindZoneArg<HydrantComponent>(args);
    // A zone of this kind without a hydrant counts as a setup error and throws instead of being
    // ignored.
    if (hydrant == nullptr) throw std::invalid_argument("A refill zone must name its hydrant");
    lastHydrant = hydrant;
    SetLastHydrantRunning(enable);
}

// Dereferences lastHydrant, so callers have to set or check it first. Stopping one effect before
// playing its opposite keeps the two from running together.
void ParticleEffectsProduceSystem::SetLastHydrantRunning(bool running) {
    (running ? lastHydrant->IdleEffect : lastHydrant->ActiveEffect)->Stop();
    (running ? lastHydrant->ActiveEffect : lastHydrant->IdleEffect)->Play();
}

}  // namespace Cinder
