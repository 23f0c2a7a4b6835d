#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ExtinguishingArgs.h"
#include "Scripts/DesignData/FireSourcesData.h"

namespace Cinder {

class FireSourceComponent;
class GameZoneBoundsComponent;
class UnlockableZoneComponent;

/// One burning area. It gives the sources below it the look of its level, passes their burn-outs on and reports once
/// when all are out. It starts switched off.
class FireZone final : public Component {
public:
    std::shared_ptr<const FireSourcesData> fireSourcesData;
    FireLevel FiresLevel = FireLevel::Level_1;
    CurrentControl TargetPlayerControl = CurrentControl::Running_Player;
    std::vector<CurrentControl> AdditionalControls;
    bool AllowOtherControls = false;

    /// Its trigger volume, which lists this zone among its `optionalArgs`.
    Ref<GameZoneBoundsComponent> AttachedGameZoneBounds;
    float ZoneRadius = 0;

    /// Its key in the saved list of liquidated zones.
    int ZoneUniqueID = 0;

    // Filled at creation.
    std::vector<Ref<FireSourceComponent>> FireSources;
    Ref<UnlockableZoneComponent> AttachedUnlockableZone;
    FireSourceLevelData CurrentFireSourceLevelData;

    Event<FireSourceComponent&, ExtinguishingArgs> OnSourceLuquidate;
    Event<FireZone&> OnZoneLuquidate;
    Event<FireZone&> OnFireActivated;

    /// Raised by whoever relights the whole zone.
    Event<FireZone&> OnZoneRegenerate;

    /// Whether every source is out.
    bool FireLuquidated() const;

    /// Whether any source is switched on.
    bool ZoneEnable() const;

    /// Whether a body of this control may put the zone out.
    bool Accepts(CurrentControl control) const;

    /// Whether it lies in an unlocked part of the city, or in none that can be locked.
    bool IsOpen() const;
    bool IsVip() const;

    /// The zones that are completed together: those of its unlockable zone, or this one alone.
    std::span<const Ref<FireZone>> Group() const;

    /// Whether no zone of the group that is switched on still burns.
    bool GroupIsOut() const;

    /// True while LiquidateForced runs; a source relit then would burn on unseen.
    bool IsBeingForcedOut() const { return forcingOut; }

    void SetFiresActive(bool enabled);

    /// Puts every source out, with the ordinary events, and switches the zone and its volume off. `withCallback`
    /// reports the zone even if no source was left to do so.
    void LiquidateForced(bool withCallback);

    /// The first one registered stays.
    void SetAttachedUnlockableZone(UnlockableZoneComponent* unlockableZoneComponent);

    /// The flame for a source, whose placement is settled on the way.
    const Template<ParticleEffect>& GetFire(FireSourceComponent& fireSource) const;

    void OnCreate() override;

private:
    static constexpr float houseFireMinHeight = 2;

    void GiveEffects(FireSourceComponent& fireSource) const;
    void OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs extinguishingArgs);
    void OnIntensityChange(FireSourceComponent& fireSource, float value);

    Ref<FireZone> self{this};  // the group of a zone that belongs to no unlockable zone
    bool liquidateEventWasCall = false;
    bool forcingOut = false;
};

}  // namespace Cinder
