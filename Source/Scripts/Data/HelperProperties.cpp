/*
 * Ties a helper's record to its body, derives the jet strength from the improvement count and
 * reports progress through events. SetHelper links the two and tunes the jets, and ReplaceHelper
 * goes through it again for a new body. Improve counts upgrades and raises the level event that a
 * record built with a body answers by retuning.
 */
#include "Scripts/Data/HelperProperties.h"

#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Extensions/ParticleSystemsExtensions.h"

namespace Cinder {

HelperProperties::HelperProperties(Cinder::Helper* helper) {
    if (helper != nullptr) SetHelper(*helper, false);
    OnHelperLevelChange.Add(this, &HelperProperties::TuneExtinguisherParams);
}

void HelperProperties::SetExtinguishingInProgress(bool value) {
    if (std::exchange(extinguishingInProgress, value) == value) return;
    (value ? OnExtinguishingBegin : OnExtinguishingEnd).Raise(*this);
}

void HelperProperties::SetHelper(Cinder::Helper& helper, bool callEvent) {
    // The link must be set before tuning, which reads the jets through Helper.
    Helper = helper;
    helper.AttachedHelperProperties = this;
    TuneExtinguisherParams();
    if (callEvent) OnHelperSet.Raise(*this);
}

void HelperProperties::ReplaceHelper(const Template<Cinder::Helper>& helper) {
    // The pose is read before the old body is destroyed, so the new one can stand in the same
    // place.
    const Pose pose = Helper->Object().WorldPose();
    Helper->Object().Destroy();
    SetHelper(helper.Spawn({.Position = pose.Position, .Rotation = pose.Rotation}), true);
}

void HelperProperties::TuneExtinguisherParams() {
    if (Helper->Extinguishers.empty()) throw NullReferenceError("Extinhuishers not set");
    // Always recomputed from the count, replacing any stored strength: 0 improvements give 3.5 and
    // 3 give 7.4.
    extinguishingStrength = StrengthAfter(improvesCount);
    for (const Ref<ParticleEffect>& jet : Helper->Extinguishers) {
        ParticleSystemsExtensions::TuneExtinguisherParticleParams(*jet, extinguishingStrength);
    }
}

void HelperProperties::Improve() {
    // Integer division gives a level every third improvement: the third makes 3 / 3 = 1, which
    // reaches level 1 and moves it to 2; the sixth moves it to 3.
    if (++improvesCount / HelperLevelUpDelta >= helperLevel) {
        ++helperLevel;
        OnHelperLevelChange.Raise(*this);
    }
    OnHelperImprove.Raise(*this);
}

void HelperProperties::OnFireZoneLiquidate(FireZone& fireZone) {
    // Detaches itself before raising the event, so each subscription reports one burn-out.
    fireZone.OnZoneLuquidate.Remove(this, &HelperProperties::OnFireZoneLiquidate);
    OnHelperLiquidateFireZone.Raise(*this);
}

void HelperProperties::OnFireSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs /*extinguishingArgs*/) {
    fireSource.OnLiquidate.Remove(this, &HelperProperties::OnFireSourceLiquidate);
    OnHelperLiquidateFireSource.Raise(*this);
}

}  // namespace Cinder
