/*
 * Holds the camera on a newly added zone with the input locked, and gives both back after
 * changeTargetDuration. Additions whose args don't ask for the camera are ignored, such as zones
 * restored from the save.
 */
#include "Scripts/Systems/Game/Zones/UnlockZoneCameraTargetChangeSystem.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Screens/GameUIScreen.h"

namespace Cinder {

void UnlockZoneCameraTargetChangeSystem::OnInit() {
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
    // Completed rather than killed, so that ReturnLastTarget still runs for an earlier zone: its
    // hold and its input lock end before the new ones begin.
    lastTweener.Complete();

    followProperties.SetTarget(unlockableZone.Object());
    followProperties.SetTargetPosition(unlockableZone.Position());
    cameraHold.Begin(followProperties);
    UserInput->ChangeInputLock(true);
    lastTweener = After(changeTargetDuration, [this] { ReturnLastTarget(); });
}

void UnlockZoneCameraTargetChangeSystem::ReturnLastTarget() {
    cameraHold.End();
    UserInput->ChangeInputLock(false);
}

}  // namespace Cinder
