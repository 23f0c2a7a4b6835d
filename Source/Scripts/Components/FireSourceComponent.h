#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Data/ExtinguishingArgs.h"
#include "Scripts/Data/FirePlacement.h"
#include "Scripts/Extensions/ParticleSystemsExtensions.h"

namespace Cinder {

class FireZone;
class HouseRoofComponent;
class ParticleEffect;

/// One fire. It burns or is out, and apart from that is switched on (its flame may play) or off.
/// Its object is a direct child of its zone's. That object's first child, the scorch mark, is sized to the flame
/// whenever the source is relit.
class FireSourceComponent final : public Component {
public:
    static constexpr float MaxIntensity = 10;

    Cinder::FirePlacement FirePlacement = Cinder::FirePlacement::From_Fire_Zone;

    /// Set by the designer; during play it changes only through the functions below.
    float Intensity = 1;

    /// The zone puts the flame of its level in place of the one given here, or at the source if none is.
    Ref<ParticleEffect> Fire;
    Ref<ParticleEffect> Smoke;

    /// Optional: a roof that takes the flame with it when it hides.
    Ref<HouseRoofComponent> AttachedHouseRoofComponent;

    Ref<FireZone> AttachedFireZone;

    /// What a relit source returns to.
    float StartIntensity = 0;
    bool FireEnable = true;

    /// Carries the change, not the new intensity.
    Event<FireSourceComponent&, float> OnIntensityChange;

    /// Once for each burn-out, after OnIntensityChange.
    Event<FireSourceComponent&, ExtinguishingArgs> OnLiquidate;

    bool FireLuquidated() const { return Intensity < ParticleSystemsExtensions::MinFireIntensity; }

    /// Sprays it: a negative offset bites deeper the higher the fire is. Returns the change that was applied.
    float ChangeIntensity(float offcet, ExtinguishingArgs extinguishingArgs);

    /// Returns the new intensity.
    float SetIntensity(float value, ExtinguishingArgs extinguishingArgs, bool changeStartIntensityAlso);

    /// Relights it without switching it on, and returns the new intensity.
    float ResetFire();

    void SetFireActive(bool enabled);

    /// Shows the present intensity on effects that were just attached.
    void InitializeFire();

    void OnCreate() override;

private:
    friend class FireZone;

    static constexpr float smokeLingerTime = 0.35f;

    void SetIntensityInternal(float intensity, ExtinguishingArgs extinguishingArgs);
    void OnAttachedHouseRoofActiveChange(HouseRoofComponent& roof, bool value);
    void ShowEffects(bool shown);
    void KeepSmoking();
    void StopSmoke();

    bool liquidateEventWasCalled = false;
    Tween smokeStopTimer;
};

}  // namespace Cinder
