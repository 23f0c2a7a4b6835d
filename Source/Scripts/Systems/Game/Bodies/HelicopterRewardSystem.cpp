/*
 * Switches control to the helicopter when its booster starts and back to the earlier body when it
 * ends. Both events lead to HandOver, which shows or hides the helicopter, changes the control and
 * plays the effect at the helicopter's position.
 */
#include "Scripts/Systems/Game/Bodies/HelicopterRewardSystem.h"

#include "Scripts/Components/Helicopter.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void HelicopterRewardSystem::OnInit() {
    GameData->GameBoostersData.OnBoosterActivate.Add(this, &HelicopterRewardSystem::OnBoosterActivate);
    GameData->GameBoostersData.OnBoosterDeactivate.Add(this, &HelicopterRewardSystem::OnBoosterDeactivate);
}

void HelicopterRewardSystem::OnBoosterActivate(const GameBooster& gameBooster) {
    if (gameBooster.GameBoosterID != GameBoosterID::Helicopter_Control) return;
    // Must be read before HandOver changes the control. Read afterwards it would be
    // Helicopter_Player, and the end of the booster would hand control to the helicopter again.
    lastControl = PlayerControlsData->CurrentControl();
    HandOver(CurrentControl::Helicopter_Player);
}

void HelicopterRewardSystem::OnBoosterDeactivate(const GameBooster& gameBooster) {
    if (gameBooster.GameBoosterID == GameBoosterID::Helicopter_Control) HandOver(lastControl);
}

void HelicopterRewardSystem::HandOver(CurrentControl control) {
    SceneObject& helicopter = PlayerControlsData->HelicopterPlayer->Object();
    helicopter.SetActive(control == CurrentControl::Helicopter_Player);
    PlayerControlsData->ChangeCurrentControl(control);
    Tornel::Bootstrap::GetSystem<ParticleEffectsProduceSystem>().Produce(EffectType::Helicopter_Improve,
                                                                         helicopter.Position());
}

}  // namespace Cinder
