#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/UI/Sprite.h"
#include "RewardedOffer.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Tornel/Extensions/CollisionListener.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Lays booster pickups near the player, one at a time and in rotation, and a water pickup when the tank runs low.
/// A pickup grants its booster for an ad, or without one when none is loaded.
class GameBoostersReceiveSystem final : public Tornel::GameSystemWithScreen<RewardedAdScreen> {
public:
    struct BoosterData {
        Cinder::GameBoosterID GameBoosterID{};
        Template<Tornel::CollisionListener> BoosterTriggerTemplate;

        /// Comes and goes with the pickup, MoveOffcet away from it. The helicopter's pickup gets that body.
        Ref<SceneObject> AdditionalMovedSceneObject;
        Vec3 MoveOffcet;

        /// A touch starts the ad at once, without the offer window.
        bool Inter = false;
    };

    /// The element of `gameBoostersData` that appears when the water runs low.
    static constexpr size_t WaterPickupIndex = 3;

    static inline Ref<GameBoostersReceiveSystem> Instance;

    std::shared_ptr<const GameBoostersProperties> gameBoostersProperties;

    /// In the order of the rotation; a kind may stand only once.
    std::vector<BoosterData> gameBoostersData;
    float boosterPeopleSpawnTimer = 5;
    Sprite _reward;
    Ref<SceneObject> _tutorialHelicopterPos;
    float interstitialDelayAfterBooster = 120;
    float boosterSpawnCooldown = 1;

    /// Whenever the ground is cleared of its pickup.
    Event<> OnNeedChangeTargetTutorial;
    Event<> OnBoosterSpawn;

    /// Where the last pickup of the rotation or of the tutorial was placed.
    Vec3 HellicopterTutorialPos;

    void OnInit() override;
    void OnUpdate() override;

    /// Pausing also clears the ground.
    void ToggleBoosterSpawning(bool pause);

    /// Places the helicopter's pickup at `_tutorialHelicopterPos`.
    void GetTutorilHelicopter();

    /// Grants without an ad.
    void GetFree(const GameBooster& gameBooster);
    static bool BoosterWasReceived(GameBoosterID gameBoosterID);

private:
    static constexpr auto enums = ValuesOf<GameBoosterID>();

    void CreatePickup(BoosterData& data);
    SceneObject& PickupOf(const BoosterData& data) const;

    /// What comes and goes with a pickup, if anything. The helicopter is left alone while it is being flown.
    SceneObject* CompanionOf(const BoosterData& data) const;
    bool IsAllBoostersActive() const;
    bool CanServe(GameBoosterID gameBoosterID) const;

    void TrySpawnRewardPeople();
    bool TryGetPeopleSpawnPosition(Vec3& position) const;
    void RefreshActiveBoosterIndex();
    void SpawnBooster(bool isTutorial);
    void SpawnInterBooster();
    void PlacePickup(const BoosterData& data, Vec3 position) const;
    void BeginPickupLife();
    void RemoveSpawnedBoosters();

    void PrepareOffer(GameBoosterID gameBoosterID);
    void DisconnectOffer() const;
    void ShowOffer(bool shown) const;
    void OnPlayerEnter(SceneObject& other);
    void OnPlayerExit(SceneObject& other) const;
    void OnPlayerInterEnter(SceneObject& other);

    void StartRewardVideo(const GameBooster& gameBooster);
    void ReceiveBooster(const GameBooster& gameBooster);
    static void SaveReceivedBooster(GameBoosterID gameBoosterID);
    void ScheduleInterstitialAfterBooster();

    std::map<GameBoosterID, Ref<Tornel::CollisionListener>> boosterTriggerListeners;
    std::map<GameBoosterID, RewardedOffer> offers;
    std::optional<size_t> activeBoosterIndex;
    float currentTime = 0;
    double lastBoosterRemoveTime = 0;
    Tween waitTweener;
    bool isSpawningPaused = false;
    bool isInterstitialScheduled = false;
};

}  // namespace Cinder
