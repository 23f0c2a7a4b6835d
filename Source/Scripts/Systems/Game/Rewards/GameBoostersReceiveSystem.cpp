/*
 * Each frame, once the tutorial is over and spawning is not paused, a clock decides when to lay
 * the next pickup and the water stock decides when to lay the water pickup instead. Both ways end
 * in PlacePickup and BeginPickupLife, and RemoveSpawnedBoosters clears the ground again. A touch
 * leads through the offer window, or directly for an Inter pickup, to StartRewardVideo and then
 * ReceiveBooster. The shared state is activeBoosterIndex, which names the last pickup laid and
 * keeps its value after removal, so that the rotation can go on from there.
 */
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"

#include <algorithm>

#include "AdsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Button.h"
#include "Platform/Platform.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

constexpr float pickupLifetime = 10;
constexpr float lowWater = 50;
constexpr float closeButtonDelay = 3.5f;
constexpr Vec2 rewardCaptionOffset{57, 3.8f};

// Free ground is looked for on a circle around the body, with a ball dropped from above the roofs.
constexpr float spawnDistance = 3;
// Gives at most 72 tries for a full circle.
constexpr int spawnAngleStep = 5;
constexpr float highestSpawn = 2;
constexpr float probeRadius = 0.25f;
constexpr float probeHeight = 15;
// The ball's centre travels from 15 down to 0.4 above the body's height, so its underside stops at
// 0.15 and level ground at that height does not count as an obstacle.
constexpr float probeLength = 14.6f;

void Sparkle(Vec3 pickupPosition) {
    Tornel::Bootstrap::GetSystem<ParticleEffectsProduceSystem>().Produce(EffectType::Helper_Improve,
                                                                         pickupPosition + Axis::Up);
}

bool IsBodyOnTheGround(const SceneObject& object) {
    const Player* body = object.Find<Player>();
    return body != nullptr && body->CurrentControl != CurrentControl::Helicopter_Player;
}

}  // namespace

void GameBoostersReceiveSystem::OnInit() {
    Instance = this;
    isSpawningPaused = false;
    for (BoosterData& data : gameBoostersData) CreatePickup(data);
    PlayerData->Wallet.SetGameBoostersData(GameData->GameBoostersData);
    ShowOffer(false);
}

// Makes the one pickup of a kind, hidden until it is placed. It is reused for every later placing,
// so PickupOf can rely on an entry for each element of the list. A second element of the same kind
// throws.
void GameBoostersReceiveSystem::CreatePickup(BoosterData& data) {
    Tornel::CollisionListener& pickup = data.BoosterTriggerTemplate.Spawn();
    pickup.Object().SetActive(false);
    if (!boosterTriggerListeners.emplace(data.GameBoosterID, pickup).second) {
        throw std::invalid_argument(fmt::format("There are two pickups of {}", NameOf(data.GameBoosterID)));
    }

    if (data.Inter) {
        pickup.TriggerEnterEvent.Add(this, &GameBoostersReceiveSystem::OnPlayerInterEnter);
    } else {
        pickup.TriggerEnterEvent.Add(this, &GameBoostersReceiveSystem::OnPlayerEnter);
        pickup.TriggetExitEvent.Add(this, &GameBoostersReceiveSystem::OnPlayerExit);
    }

    if (data.GameBoosterID == GameBoosterID::Helicopter_Control) {
        // PlayerControlsData must already hold the helicopter when this system starts.
        data.AdditionalMovedSceneObject = PlayerControlsData->HelicopterPlayer->Object();
    }
    if (SceneObject* companion = CompanionOf(data)) companion->SetActive(false);
}

SceneObject& GameBoostersReceiveSystem::PickupOf(const BoosterData& data) const {
    return boosterTriggerListeners.at(data.GameBoosterID)->Object();
}

// Null means there is nothing to move or hide. For a helicopter in flight this keeps
// RemoveSpawnedBoosters from switching off the body the player is controlling.
SceneObject* GameBoostersReceiveSystem::CompanionOf(const BoosterData& data) const {
    const bool isFlown = data.GameBoosterID == GameBoosterID::Helicopter_Control &&
                         PlayerControlsData->CurrentControl() == CurrentControl::Helicopter_Player;
    return isFlown ? nullptr : data.AdditionalMovedSceneObject.Get();
}

// Placing and clearing

void GameBoostersReceiveSystem::OnUpdate() {
    if (!PlayerData->TutorialData.TutorialCompleteness() || isSpawningPaused) return;

    // The clock stands still while the helicopter booster runs or when no kind is left to offer.
    // The water check below goes on regardless.
    if (!IsAllBoostersActive() && !GameData->GameBoostersData.BoosterIsActive(GameBoosterID::Helicopter_Control)) {
        currentTime += Time::Delta();
        TrySpawnRewardPeople();
    }

    const CurrentControl control = PlayerControlsData->CurrentControl();
    // The index outlives its pickup, so a second water pickup does not come until the rotation has
    // laid something else.
    if (activeBoosterIndex == WaterPickupIndex || control == CurrentControl::Helicopter_Player) return;
    if (PlayerData->GetExtinguishingProperties(control).ExtinguisherStock.Stock() < lowWater) SpawnInterBooster();
}

// A kind that cannot serve the current zone counts as active here, as waiting for it would be
// pointless. With the helicopter unfit for the zone and all the others running, the result is
// true.
bool GameBoostersReceiveSystem::IsAllBoostersActive() const {
    return std::ranges::all_of(
        enums, [this](GameBoosterID id) { return GameData->GameBoostersData.BoosterIsActive(id) || !CanServe(id); });
}

bool GameBoostersReceiveSystem::CanServe(GameBoosterID gameBoosterID) const {
    return gameBoosterID != GameBoosterID::Helicopter_Control ||
           GameData->ExtinguishingProgress.CurrentZoneCanBeExtinguishedWithControl(CurrentControl::Helicopter_Player);
}

// The clock restarts on resuming, so the full boosterPeopleSpawnTimer passes before the next
// pickup of the rotation.
void GameBoostersReceiveSystem::ToggleBoosterSpawning(bool pause) {
    isSpawningPaused = pause;
    if (pause) {
        RemoveSpawnedBoosters();
    } else {
        currentTime = 0;
    }
}

void GameBoostersReceiveSystem::GetTutorilHelicopter() {
    const auto helicopter =
        std::ranges::find(gameBoostersData, GameBoosterID::Helicopter_Control, &BoosterData::GameBoosterID);
    if (helicopter == gameBoostersData.end()) return;
    // SpawnBooster takes the index as it stands in the tutorial case, so it has to be set first.
    activeBoosterIndex = helicopter - gameBoostersData.begin();
    SpawnBooster(true);
}

void GameBoostersReceiveSystem::TrySpawnRewardPeople() {
    // The clock also runs while a pickup lies there. With the defaults of 5 and 1, a pickup that
    // lies its full 10 seconds is followed about 1 second after removal, while one removed after 2
    // seconds is followed about 3 seconds later.
    if (currentTime < boosterPeopleSpawnTimer || Time::Now() < lastBoosterRemoveTime + boosterSpawnCooldown) return;
    if (activeBoosterIndex && PickupOf(gameBoostersData.at(*activeBoosterIndex)).IsActive()) return;
    SpawnBooster(false);
}

// Tries points around the body, starting from the world's forward direction, and takes the first
// where the falling ball meets nothing. It fails when the body stands higher than 2 or the whole
// circle is blocked. After a failure the position must not be used, as it may hold the last
// blocked point.
bool GameBoostersReceiveSystem::TryGetPeopleSpawnPosition(Vec3& position) const {
    const Vec3 body = PlayerControlsData->CurrentPlayer()->Position();
    if (body.y > highestSpawn) return false;

    for (int angle = 0; angle < 360; angle += spawnAngleStep) {
        position = body + AngleAxis(static_cast<float>(angle), Axis::Up) * Axis::Forward * spawnDistance;
        if (!Physics::CastSphere(position + Axis::Up * probeHeight, probeRadius, -Axis::Up, probeLength)) return true;
    }
    return false;
}

// Steps to the next element and wraps at the end: with five elements, 4 is followed by 0. Only the
// helicopter can be refused and it stands in the list once, so skipping a single element is
// enough.
void GameBoostersReceiveSystem::RefreshActiveBoosterIndex() {
    const auto after = [this](size_t index) { return (index + 1) % gameBoostersData.size(); };
    const size_t next = activeBoosterIndex ? after(*activeBoosterIndex) : 0;
    activeBoosterIndex = CanServe(gameBoostersData.at(next).GameBoosterID) ? next : after(next);
}

void GameBoostersReceiveSystem::SpawnBooster(bool isTutorial) {
    Vec3 position;
    if (isTutorial) {
        position = _tutorialHelicopterPos->Position();
    } else if (TryGetPeopleSpawnPosition(position)) {
        RefreshActiveBoosterIndex();
    } else {
        // The clock is left as it is, so the search is repeated on the next frame.
        return;
    }
    currentTime = 0;

    const BoosterData& data = gameBoostersData.at(*activeBoosterIndex);
    PlacePickup(data, position);
    HellicopterTutorialPos = position;
    PrepareOffer(data.GameBoosterID);
    BeginPickupLife();
}

void GameBoostersReceiveSystem::SpawnInterBooster() {
    Vec3 position;
    // The place is found first, so that a pickup already lying there is not cleared for nothing.
    if (!TryGetPeopleSpawnPosition(position)) return;
    const BoosterData& water = gameBoostersData.at(WaterPickupIndex);

    RemoveSpawnedBoosters();
    activeBoosterIndex = WaterPickupIndex;
    PlacePickup(water, position);
    BeginPickupLife();
}

void GameBoostersReceiveSystem::PlacePickup(const BoosterData& data, Vec3 position) const {
    PickupOf(data).SetPosition(position);
    PickupOf(data).SetActive(true);
    if (SceneObject* companion = CompanionOf(data)) {
        companion->SetPosition(position + data.MoveOffcet);
        companion->SetActive(true);
    }
    Sparkle(position);
}

void GameBoostersReceiveSystem::BeginPickupLife() {
    waitTweener = After(pickupLifetime, [this] { RemoveSpawnedBoosters(); });
    OnBoosterSpawn.Raise();
}

// Clears the pickup, its companion and the offer. It may run when nothing lies there: the event is
// still raised and the window closed, but the sparkle appears only for a pickup that is still
// active. The time noted at the end starts the cooldown that TrySpawnRewardPeople checks.
void GameBoostersReceiveSystem::RemoveSpawnedBoosters() {
    OnNeedChangeTargetTutorial.Raise();
    ShowOffer(false);
    DisconnectOffer();
    if (!activeBoosterIndex) return;

    const BoosterData& data = gameBoostersData.at(*activeBoosterIndex);
    if (PickupOf(data).IsActive()) Sparkle(PickupOf(data).Position());
    if (SceneObject* companion = CompanionOf(data)) companion->SetActive(false);
    PickupOf(data).SetActive(false);
    lastBoosterRemoveTime = Time::Now();
}

// The offer

void GameBoostersReceiveSystem::PrepareOffer(GameBoosterID gameBoosterID) {
    const GameBoostersReceiveWindow& window = *screen->GameBoosterReceiveWindow;
    const GameBooster booster = gameBoostersProperties->GetGameBooster(gameBoosterID);

    // Handlers would otherwise pile up, and one click would also start the ads of earlier pickups.
    DisconnectOffer();
    window.SetBoosterWindowActive(gameBoosterID, true);
    window.CloseButton->OnClick.Add(this, [this] { ShowOffer(false); });
    window.RewardButton->OnClick.Add(this, [this, booster] { StartRewardVideo(booster); });
    window.RewardButton->Image().Sprite = _reward;
    window.TextTransform->SetOffset(rewardCaptionOffset);
}

void GameBoostersReceiveSystem::DisconnectOffer() const {
    screen->GameBoosterReceiveWindow->CloseButton->OnClick.Clear();
    screen->GameBoosterReceiveWindow->RewardButton->OnClick.Clear();
}

void GameBoostersReceiveSystem::ShowOffer(bool shown) const {
    screen->GameBoosterReceiveWindow->Object().SetActive(shown);
}

void GameBoostersReceiveSystem::OnPlayerEnter(SceneObject& other) {
    if (!IsBodyOnTheGround(other)) return;
    const Ref<SceneObject> close = screen->GameBoosterReceiveWindow->CloseButton->Object();
    close->SetActive(false);
    // The player cannot dismiss the window in its first 3.5 seconds, though walking out of the
    // pickup still closes it.
    After(closeButtonDelay, [close] { close->SetActive(true); });
    ShowOffer(true);
}

void GameBoostersReceiveSystem::OnPlayerExit(SceneObject& other) const {
    if (IsBodyOnTheGround(other)) ShowOffer(false);
}

void GameBoostersReceiveSystem::OnPlayerInterEnter(SceneObject& /*other*/) {
    if (!activeBoosterIndex) return;
    const BoosterData& data = gameBoostersData.at(*activeBoosterIndex);
    StartRewardVideo(gameBoostersProperties->GetGameBooster(data.GameBoosterID));
    PickupOf(data).SetActive(false);
}

// Granting

void GameBoostersReceiveSystem::StartRewardVideo(const GameBooster& gameBooster) {
    if (!AdsManager::Instance || !AdsManager::Instance->isRewardedAdLoaded()) {
        Log::Warning("Rewarded ad is not loaded. Granting booster without ad.");
        ReceiveBooster(gameBooster);
        return;
    }
    RemoveSpawnedBoosters();
    // The pickup is already cleared. A removal still running would later raise the event and renew
    // the cooldown once more.
    waitTweener.Kill();
    offers[gameBooster.GameBoosterID].Show([this, gameBooster] {
        ReceiveBooster(gameBooster);
        ScheduleInterstitialAfterBooster();
    });
}

void GameBoostersReceiveSystem::GetFree(const GameBooster& gameBooster) {
    RemoveSpawnedBoosters();
    waitTweener.Kill();
    ReceiveBooster(gameBooster);
    // The removals above raise this event before the booster is active; this one reaches listeners
    // afterwards.
    OnNeedChangeTargetTutorial.Raise();
}

void GameBoostersReceiveSystem::ReceiveBooster(const GameBooster& gameBooster) {
    SaveReceivedBooster(gameBooster.GameBoosterID);
    RemoveSpawnedBoosters();
    GameData->GameBoostersData.ActivateBooster(gameBooster);
}

// The mark is stored in the preferences under the kind's name, where BoosterWasReceived looks for
// it.
void GameBoostersReceiveSystem::SaveReceivedBooster(GameBoosterID gameBoosterID) {
    Platform::Preferences().SetInt(NameOf(gameBoosterID), 1);
}

bool GameBoostersReceiveSystem::BoosterWasReceived(GameBoosterID gameBoosterID) {
    return Platform::Preferences().GetInt(NameOf(gameBoosterID)) == 1;
}

void GameBoostersReceiveSystem::ScheduleInterstitialAfterBooster() {
    // Boosters received during the wait share one interstitial. With the default of 120, boosters
    // at 0 and 60 seconds lead to a single attempt at 120.
    if (std::exchange(isInterstitialScheduled, true)) return;
    After(interstitialDelayAfterBooster, [this] {
        // Cleared whether or not an ad is loaded, so the next booster can schedule again.
        isInterstitialScheduled = false;
        const Ref<AdsManager>& ads = AdsManager::Instance;
        if (ads && ads->isVideoInterstitialAdLoaded()) ads->ShowVideoInterstitialAd();
    });
}

}  // namespace Cinder
