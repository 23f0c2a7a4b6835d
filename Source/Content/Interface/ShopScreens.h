#pragma once

namespace Cinder {

class GarageImprovementsUIScreen;
class HelpersImprovementsUIScreen;
class PlayerImprovementsUIScreen;
class SceneObject;
class UpgradeButtonsScreen;

/// The panels of the three shops, and the side button that opens them.
struct ShopScreens {
    PlayerImprovementsUIScreen& Firefighter;
    GarageImprovementsUIScreen& Garage;
    HelpersImprovementsUIScreen& Helpers;

    /// Its shops are for the caller to set.
    UpgradeButtonsScreen& Shortcuts;
};

/// The items are those of `Assets/Design/Shops.json`. `moveHint` is hidden when the firefighter's shop opens.
ShopScreens BuildShopScreens(SceneObject& moveHint);

}  // namespace Cinder
