#pragma once

#include <string_view>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class HelperProperties;
class TutorialStateSystemBase;
struct UnlockZoneArgs;

/// Reports the tutorial's steps to the analytics service, and marks the first launch.
class AnalyticsSystem final : public Tornel::GameSystem {
public:
    static constexpr std::string_view FIRST_GAME_SAVE_KEY = "FirstGameSaveKey";

    /// The first one created.
    static inline Ref<AnalyticsSystem> Instance;

    void TutorialStepStart(std::string_view nameStepTutorial);
    void TutorialStepComplited(std::string_view nameStepTutorial);

    void OnCreate() override;
    void OnInit() override { OnFirstGameStart(); }

private:
    void OnFirstGameStart();

    // Reserved for reports on the course of the game; nothing is subscribed to them.
    void OnGameStartEvent() {}
    void OnTutorialStart() {}
    void OnTutorialStateComplete(TutorialStateSystemBase& /*tutorialState*/) {}
    void OnSkyscraperTutorialStateBegin() {}
    void OnSkyscraperTutorialStateComplete() {}
    void OnTutorialComplete() {}
    void OnCarBought() {}
    void OnCarImprove(CharacteristicID /*characteristicID*/) {}
    void OnPlayerImprove(CharacteristicID /*characteristicID*/) {}
    void OnHelperBuy() {}
    void OnHelperImprove(HelperProperties& /*helperProperties*/) {}
    void OnZoneUnlock(int /*id*/, const UnlockZoneArgs& /*args*/) {}
    void OnFireBaseImprove(int /*level*/) {}
    void OnFireZoneExtinguished(int /*count*/) {}
};

}  // namespace Cinder
