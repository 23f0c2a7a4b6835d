#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Scene/Template.h"
#include "RewardedOffer.h"
#include "Scripts/Data/UnlockMethod.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;
class CoinsAnimationUIScreen;
class FireZone;
class LockedZoneUI;
class RewardedAdScreen;
class TransformKinematicMover;
class UnlockableZoneComponent;

/// Owns the locked state of the city: restores it from the save, keeps a lock icon over each locked zone, and opens
/// zones. Restoring puts out the fires of the saved zones with their ordinary events, so whatever pays, counts or
/// celebrates a fire must initialise after this system.
class UnlockZoneSystem final : public Tornel::GameSystemWithScreen<CoinsAnimationUIScreen> {
public:
    Curve zoneScalingCurve;
    Template<TransformKinematicMover> coinTemplate;
    Template<LockedZoneUI> buyIconTemplate;
    Template<LockedZoneUI> getForMissionIconTemplate;
    Template<LockedZoneUI> getForAdIconTemplate;
    Template<LockedZoneUI> getForMissionOrRewardIconTemplate;

    /// The strips along the bottom and the top edge of the screen that belong to the interface. A lock icon fades
    /// out as it slides into one, or off the side of the screen, rather than be cut off.
    Vec2 iconClearStrips{};

    /// These burn from the start, unless they are saved as liquidated.
    std::vector<Ref<FireZone>> startUnlockedZones;

    /// The coins of a paid opening start to fly.
    Event<> OnUnlockingBegin;

    /// Opens, free of charge, a zone that is not saved as open.
    void ForceUnlockingZone(UnlockableZoneComponent& unlockableZoneComponent, bool withAnimation,
                            bool withCameraShowing);

    /// Opens a locked zone at once and without a show.
    void UnlockZoneDirectly(UnlockableZoneComponent* unlockableZoneComponent);

    /// While coins fly, every request to open a zone is dropped. One that must not be lost goes through here, and runs
    /// at once or when they have landed.
    void WhenIdle(std::function<void()> request);

    void StartRewardedAd(UnlockableZoneComponent& /*unlockableZoneComponent*/) {}

    /// The lock icon of a zone, while it has one.
    LockedZoneUI* FindIcon(const UnlockableZoneComponent& zone) const;

    void OnInit() override;
    void OnUpdate() override;

private:
    struct ZoneIcon {
        Ref<UnlockableZoneComponent> Zone;
        Ref<LockedZoneUI> Icon;
    };

    /// How far the running coin animation has come.
    struct Payment {
        Ref<LockedZoneUI> Icon{};
        bool WithCameraShowing = false;
        int CoinsLanded = 0;
        int ShownPrice = 0;
        Tween Launches{};
        Tween Deadline{};
    };

    static constexpr float buyingDuration = 1.8f;
    static constexpr float maxBuyingDistance = 60;

    void RestoreFireZones();
    void RegisterUnlockableZones();
    void RefreshUnlockedZones();
    Routine DisableLockedZones();

    const Template<LockedZoneUI>& GetRequiredZoneButton(UnlockMethod unlockMethod) const;
    void CreateIcon(UnlockableZoneComponent& zone);
    Vec2 IconPosition(const UnlockableZoneComponent& zone, const std::optional<Vec2>& previous) const;
    /// 1 for an icon clear of the strips and the sides, down to 0 for one that has slid far enough into or past one.
    float ClearOfStrips(Vec2 position, Vec2 iconSize) const;

    void TryBuyZone(UnlockableZoneComponent& unlockableZone);
    void TryOpenZoneByReward(UnlockableZoneComponent& unlockableZoneComponent);
    void OfferVipZone(UnlockableZoneComponent& zone);
    std::function<void()> AdReward(UnlockableZoneComponent& zone);
    void SetGetRewardZoneWindowActive(bool value, const UnlockableZoneComponent* unlockableZone = nullptr,
                                      std::function<void()> rewardButtonAction = nullptr);
    Routine RunWhenIdle(std::function<void()> request);

    void UnlockZone(UnlockableZoneComponent& unlockableZoneComponent, bool withAnimation, bool withCameraShowing);
    void BeginPayment(UnlockableZoneComponent& zone, bool withCameraShowing);
    void LaunchCoin();
    void OnCoinLanded(TransformKinematicMover& coin);
    void FinishPayment();
    void FinishUnlock(UnlockableZoneComponent& zone, bool withCameraShowing);
    void RemoveLock(UnlockableZoneComponent& zone);
    void OnZoneLock(UnlockableZoneComponent& unlockableZone);

    bool IsSavedAsLiquidated(const FireZone& fireZone) const;
    void Ignite(FireZone& fireZone);

    Ref<Camera> camera;
    Ref<RewardedAdScreen> rewardedAdScreen;
    std::vector<ZoneIcon> zoneIcons;
    std::optional<ObjectsPull<TransformKinematicMover>> coinsPull;
    Ref<UnlockableZoneComponent> currentBuyingZone;
    Payment payment;
    RewardedOffer vipOffer;
};

}  // namespace Cinder
