#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameZoneBoundsComponent;
class PointerMotionComponent;

/// Leads a new player through the steps, from the saved one on, with a marker at each step's target and an arrow over
/// the body that turns toward it. Once the tutorial is complete it touches nothing.
class TutorialSystem final : public Tornel::GameSystemWithScreen<PointersUIScreen> {
public:
    struct FireIntensityTuneData {
        Ref<Cinder::FireZone> FireZone;
        float TargetIntensityMultiplier = 1;
    };

    Ref<SceneObject> tutorialArrow;
    Ref<SceneObject> tutorialArrowCar;
    Ref<SceneObject> tutorialHelicopterArrow;

    /// The hero before he has his gear.
    Template<Player> emptyPlayerTemplate;

    /// Saves hold an index into this list.
    std::vector<Ref<TutorialStateSystemBase>> tutorialStates;
    Ref<PointerMotionComponent> pointer;
    std::vector<Ref<SceneObject>> objectsToActivateFinally;
    std::vector<Ref<GameZoneBoundsComponent>> zonesToActivateFinally;
    std::vector<FireIntensityTuneData> startChangeIntensity;
    std::vector<FireIntensityTuneData> finalChangeIntensity;

    /// Whether the tutorial came to its end in this run.
    bool IsCompleted() const { return _isCompleted; }

    void OnInit() override;
    void OnUpdate() override;

private:
    static constexpr float arrowDelay = 1;
    static constexpr float arrowHeight = 1.95f;

    void InitializeTutorial();
    void TryBeginState();
    void CheckPointerExisting();
    void RotatePointer();
    void OnStateComplete();
    void CompleteTutorial();
    Ref<SceneObject> ArrowOf(CurrentControl control) const;
    TutorialStateSystemBase& CurrentState() const { return *tutorialStates[currentStateIndex]; }
    static void Retune(const std::vector<FireIntensityTuneData>& tunes, ExtinguishingType type);

    bool _isCompleted = false;
    Tween _delayTween;
    Ref<SceneObject> _tutorialObject;
    size_t currentStateIndex = 0;
    bool currentPointerExisting = false;
};

}  // namespace Cinder
