/*
 * Fills the camera systems with follow presets, which are read from the design data by name. The
 * names are keys, so a preset renamed in the data must be renamed here too.
 */
#include "Content/GameParts.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"
#include "Scripts/Systems/Game/Camera/CameraFollowPropertiesChangeSystem.h"
#include "Scripts/Systems/Game/Camera/HouseCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneCameraTargetChangeSystem.h"

namespace Cinder {

void WireCamera(const GameParts& parts) {
    const GameDesign& design = parts.Design;
    auto& presets = parts.System<CameraFollowPropertiesChangeSystem>();
    design.ReadCameraPreset("Default", presets.defaultProperties);
    design.ReadCameraPreset("Helicopter", presets.helicopterProperties);
    design.ReadCameraPreset("FirefighterShop", presets.shopPropertiesPlayer);
    design.ReadCameraPreset("Garage", presets.shopPropertiesCar);
    presets.garageBound = parts.City.Volumes.Garage;
    // Takes the parent of the buttons panel and not the panel itself, so _buttonsPanel must be set
    // by now.
    presets.deactivatedPanels = {parts.Shops.Shortcuts._buttonsPanel->Parent()};

    design.ReadCameraPreset("House", parts.System<HouseCameraTargetChangeSystem>().houseFollowProperties);
    // The tutorial step BuyZone reads this preset too.
    design.ReadCameraPreset("NewZone", parts.System<UnlockZoneCameraTargetChangeSystem>().followProperties);
}

}  // namespace Cinder
