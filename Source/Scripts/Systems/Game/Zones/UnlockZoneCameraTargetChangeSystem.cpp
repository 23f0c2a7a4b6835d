#include "Scripts/Systems/Game/Zones/UnlockZoneCameraTargetChangeSystem.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void UnlockZoneCameraTargetChangeSystem::OnInit() {
    cameraMovementSystem = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
    PlayerData->UnlockedZonesData.OnZoneAdd.Add(this, &UnlockZoneCameraTargetChangeSystem::ChangeTargetToZone);
}

void UnlockZoneCameraTargetChangeSystem::ChangeUnlockZonePanelAlfa(float alfa) {
    constexpr float fadeDuration = 1;
    screen->UnlockZoneText->FadeTo(alfa, fadeDuration);
    screen->UnlockZonePanel->FadeTo(alfa, fadeDuration);
}

void UnlockZoneCameraTargetChangeSystem::ChangeTargetToZone(UnlockableZoneComponent& unlockableZone,
                                                            const UnlockZoneArgs& args) {
    if (!args.WithCameraShowing) return;
    lastTweener.Complete();

    followProperties.SetTarget(unlockableZone.Object());
    followProperties.SetTargetPosition(unlockableZone.Position());
    lastFollowProperties = cameraMovementSystem->FollowProperties();
    cameraMovementSystem->SetFollowProperties(followProperties);
    UserInput->ChangeInputLock(true);
    cameraMovementSystem->OnPropertiesChange.Add(this,
                                                 &UnlockZoneCameraTargetChangeSystem::BlockOtherPropertiesChanges);
    lastTweener = After(changeTargetDuration, [this] { ReturnLastTarget(); });
}

void UnlockZoneCameraTargetChangeSystem::BlockOtherPropertiesChanges(ICameraFollowProperties& requested) {
    if (&requested == &followProperties) return;
    blockedFollowProperties = requested;
    cameraMovementSystem->SetFollowProperties(followProperties);
}

void UnlockZoneCameraTargetChangeSystem::ReturnLastTarget() {
    cameraMovementSystem->OnPropertiesChange.RemoveAll(this);
    if (blockedFollowProperties) {
        cameraMovementSystem->SetFollowProperties(blockedFollowProperties);
    } else if (cameraMovementSystem->FollowProperties() == &followProperties) {
        cameraMovementSystem->SetFollowProperties(lastFollowProperties);
    }
    blockedFollowProperties = nullptr;
    lastFollowProperties = nullptr;
    UserInput->ChangeInputLock(false);
}

}  // namespace Cinder
