/*
 * Keeps one fire's intensity, flame, smoke and events in step. Spraying, setting and relighting
 * all pass through SetIntensityInternal, which clamps the value, updates both effects and raises
 * the change before any burn-out. Whether the flame is shown is a separate matter, decided by the
 * enable switch and an attached roof, and neither alters the intensity.
 */
#include "Scripts/Components/FireSourceComponent.h"

#include <algorithm>

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/HouseRoofComponent.h"

namespace Cinder {

void FireSourceComponent::OnCreate() {
    if (const SceneObject* parent = Object().Parent()) AttachedFireZone = parent->Find<FireZone>();
    StartIntensity = Intensity;
    // The flame may still be unset here; InitializeFire brings effects attached later up to date.
    if (Fire) ParticleSystemsExtensions::ChangeFireIntensity(*Fire, Intensity, FireEnable);
    OnLiquidate.Add(this, &FireSourceComponent::StopSmoke);
    if (AttachedHouseRoofComponent) {
        AttachedHouseRoofComponent->OnActiveChange.Add(this, &FireSourceComponent::OnAttachedHouseRoofActiveChange);
    }
}

float FireSourceComponent::ChangeIntensity(float offcet, ExtinguishingArgs extinguishingArgs) {
    // Spraying a fire that is already out changes nothing and raises no events.
    if (offcet <= 0 && FireLuquidated()) return 0;
    const float old = Intensity;
    // A negative offset is multiplied by the intensity, but by no less than 1: -0.5 takes a fire
    // of 4 down to 2, and one of 0.5 down to 0. A positive offset is added as it is.
    SetIntensityInternal(old + offcet * (offcet < 0 ? std::max(old, 1.0f) : 1), extinguishingArgs);
    if (FireLuquidated() || !FireEnable) {
        smokeStopTimer.Kill();
    } else {
        KeepSmoking();
    }
    // Measured rather than taken from the offset, because the clamp may cut the step short.
    return Intensity - old;
}

float FireSourceComponent::SetIntensity(float value, ExtinguishingArgs extinguishingArgs,
                                        bool changeStartIntensityAlso) {
    if (value <= 0 && FireLuquidated()) return 0;
    // Stored as given; the limit of MaxIntensity is applied when the value is used.
    if (changeStartIntensityAlso) StartIntensity = value;
    SetIntensityInternal(value, extinguishingArgs);
    return Intensity;
}

float FireSourceComponent::ResetFire() {
    const float old = Intensity;
    SetIntensityInternal(StartIntensity, {ExtinguishingType::Player});
    liquidateEventWasCalled = false;
    if (const auto& children = Object().Children(); !children.empty()) {
        // Twice the radius is the flame's width, so a radius of 1.5 scales the mark to 3. It is
        // read after the new intensity has been applied.
        children.front()->SetLocalScale(Vec3(2 * Fire->ShapeRadius));
    }
    OnIntensityChange.Raise(*this, Intensity - old);
    return Intensity;
}

void FireSourceComponent::SetFireActive(bool enabled) {
    // A repeated call must not restart the flame or cut off its smoke.
    if (FireEnable == enabled) return;
    FireEnable = enabled;
    ShowEffects(enabled);
}

void FireSourceComponent::InitializeFire() {
    ParticleSystemsExtensions::ChangeFireIntensity(*Fire, Intensity, true);
    ParticleSystemsExtensions::ChangeSmokeIntensity(*Smoke, Intensity);
}

void FireSourceComponent::SetIntensityInternal(float intensity, ExtinguishingArgs extinguishingArgs) {
    const float old = Intensity;
    // Keeps what the effect function returns, which need not be the clamped input.
    Intensity =
        ParticleSystemsExtensions::ChangeFireIntensity(*Fire, std::clamp(intensity, 0.0f, MaxIntensity), FireEnable);
    ParticleSystemsExtensions::ChangeSmokeIntensity(*Smoke, Intensity);
    OnIntensityChange.Raise(*this, Intensity - old);

    if (!FireLuquidated()) {
        // Burning again arms the report for the next burn-out.
        liquidateEventWasCalled = false;
    } else if (!liquidateEventWasCalled) {
        OnLiquidate.Raise(*this, extinguishingArgs);
        // A listener may have relit it: that burn-out is over, and the next one must be reported.
        liquidateEventWasCalled = FireLuquidated();
    }
}

void FireSourceComponent::OnAttachedHouseRoofActiveChange(HouseRoofComponent& /*roof*/, bool value) {
    // A returning roof must not bring back a flame that is out or switched off.
    if (FireEnable && !FireLuquidated()) ShowEffects(value);
}

void FireSourceComponent::ShowEffects(bool shown) {
    if (shown) {
        // Only the flame starts here; smoke is started by spraying.
        Fire->Play();
    } else {
        Fire->Stop();
        StopSmoke();
    }
}

// Each spray restarts the countdown, so the smoke ends 0.35 seconds after the last one instead of
// flickering between sprays.
void FireSourceComponent::KeepSmoking() {
    if (!Smoke->IsPlaying()) Smoke->Play();
    if (smokeStopTimer.IsActive()) {
        smokeStopTimer.Restart();
    } else {
        smokeStopTimer = After(smokeLingerTime, [this] { StopSmoke(); });
    }
}

void FireSourceComponent::StopSmoke() {
    Smoke->Stop();
}

}  // namespace Cinder
