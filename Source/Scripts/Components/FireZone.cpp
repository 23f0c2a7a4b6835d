/*
 * Joins the fire sources below one object into a zone that burns out as a whole. Creation gives
 * each source its flame and smoke and listens to its events. Each burn-out is passed on, and the
 * one that leaves no source burning also reports the zone and switches its volume off. A shared
 * flag then holds back further reports until a source burns again or the zone is regenerated.
 */
#include "Scripts/Components/FireZone.h"

#include <algorithm>
#include <utility>

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void FireZone::OnCreate() {
    // Must come before the loop, since GiveEffects picks its templates from this data.
    CurrentFireSourceLevelData = fireSourcesData->GetFireSourceLevel(FiresLevel);
    for (FireSourceComponent* source : Object().FindAllBelow<FireSourceComponent>()) {
        FireSources.emplace_back(source);
        GiveEffects(*source);
        // Subscribed only after the effects are in place, so nothing raised during a source's
        // setup reaches this zone.
        source->OnLiquidate.Add(this, &FireZone::OnSourceLiquidate);
        source->OnIntensityChange.Add(this, &FireZone::OnIntensityChange);
    }
    OnZoneRegenerate.Add(this, [this] { liquidateEventWasCall = false; });
    SetFiresActive(false);
}

// With no sources this is true while ZoneEnable is false, so an empty zone never holds its group
// back.
bool FireZone::FireLuquidated() const {
    return std::ranges::all_of(FireSources, [](const auto& source) { return source->FireLuquidated(); });
}

bool FireZone::ZoneEnable() const {
    return std::ranges::any_of(FireSources, [](const auto& source) { return source->FireEnable; });
}

bool FireZone::Accepts(CurrentControl control) const {
    return control == TargetPlayerControl || AllowOtherControls || std::ranges::count(AdditionalControls, control) > 0;
}

bool FireZone::IsOpen() const {
    return !AttachedUnlockableZone || AttachedUnlockableZone->Unlocked;
}

bool FireZone::IsVip() const {
    return AttachedUnlockableZone && AttachedUnlockableZone->IsVip();
}

std::span<const Ref<FireZone>> FireZone::Group() const {
    if (AttachedUnlockableZone) return AttachedUnlockableZone->AttachedFireZones;
    // The span views this zone's own member, so it must not outlive the zone.
    return {&self, 1};
}

bool FireZone::GroupIsOut() const {
    // Of three zones, one switched off, one out and one burning, only the last makes this false.
    return std::ranges::none_of(Group(),
                                [](const auto& zone) { return zone->ZoneEnable() && !zone->FireLuquidated(); });
}

void FireZone::SetFiresActive(bool enabled) {
    for (const auto& source : FireSources) source->SetFireActive(enabled);
    if (enabled) OnFireActivated.Raise(*this);
}

void FireZone::LiquidateForced(bool withCallback) {
    // Keeping the previous value lets a nested call, made from an event handler, end without
    // clearing the flag for the outer one.
    const bool wasForcingOut = std::exchange(forcingOut, true);
    for (const auto& source : FireSources) {
        if (!source->FireLuquidated()) source->SetIntensityInternal(0, {ExtinguishingType::Player});
    }
    forcingOut = wasForcingOut;

    SetFiresActive(false);
    AttachedGameZoneBounds->SetActive(false);
    // The flag is already set if a burn-out in the loop above reported the zone, so listeners do
    // not hear of it twice.
    if (withCallback && !liquidateEventWasCall) {
        OnZoneLuquidate.Raise(*this);
        liquidateEventWasCall = true;
    }
}

void FireZone::SetAttachedUnlockableZone(UnlockableZoneComponent* unlockableZoneComponent) {
    if (!AttachedUnlockableZone) AttachedUnlockableZone = unlockableZoneComponent;
}

const Template<ParticleEffect>& FireZone::GetFire(FireSourceComponent& fireSource) const {
    // A reference, so the choice is stored in the source and later calls keep it. A From_Height
    // source at height 2 becomes House and one at 1.5 becomes Ground; other unsettled placements
    // go by the zone's target control.
    FirePlacement& placement = fireSource.FirePlacement;
    if (placement != FirePlacement::Ground && placement != FirePlacement::House) {
        const bool onHouse = placement == FirePlacement::From_Height
                                 ? fireSource.Position().y >= houseFireMinHeight
                                 : TargetPlayerControl != CurrentControl::Running_Player;
        placement = onHouse ? FirePlacement::House : FirePlacement::Ground;
    }
    return placement == FirePlacement::House ? CurrentFireSourceLevelData.BigFireEffect
                                             : CurrentFireSourceLevelData.FireEffect;
}

void FireZone::GiveEffects(FireSourceComponent& fireSource) const {
    const Ref<ParticleEffect> placeholder = fireSource.Fire;
    // The placeholder's pose is read before it is destroyed below; a source without one uses its
    // own pose.
    const Pose pose = (placeholder ? placeholder->Object() : fireSource.Object()).WorldPose();
    const SpawnPlace place{.Parent = &fireSource.Object(), .Position = pose.Position, .Rotation = pose.Rotation};
    fireSource.Fire = GetFire(fireSource).Spawn(place);
    fireSource.Smoke = CurrentFireSourceLevelData.FireSmokeEffect.Spawn(place);
    if (placeholder) placeholder->Object().Destroy();
    fireSource.InitializeFire();
}

void FireZone::OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs extinguishingArgs) {
    OnSourceLuquidate.Raise(fireSource, extinguishingArgs);
    // With three sources burning, the first two burn-outs stop here and the third goes on to
    // report the zone.
    if (liquidateEventWasCall || !FireLuquidated()) return;
    OnZoneLuquidate.Raise(*this);
    AttachedGameZoneBounds->SetActive(false);
    liquidateEventWasCall = true;
}

void FireZone::OnIntensityChange(FireSourceComponent& fireSource, float /*value*/) {
    // A source that burns again makes the next complete burn-out count as a new one.
    if (!fireSource.FireLuquidated()) liquidateEventWasCall = false;
}

}  // namespace Cinder
