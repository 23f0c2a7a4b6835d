/*
 * Hands the HUD systems the templates for their coins, gauges, arrows and zone icons. Each
 * assignment stands alone, so their order is free, but the HUD templates, the joystick hint and
 * the city must be filled in first.
 */
#include "Content/GameParts.h"
#include "Scripts/Components/MoveHelper.h"
#include "Scripts/Systems/Game/Hud/CarPointerSystem.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Hud/FireZonesPointersHandleSystem.h"
#include "Scripts/Systems/Game/Hud/FiresSpritesMoveSystem.h"
#include "Scripts/Systems/Game/Hud/HelperSystem.h"
#include "Scripts/Systems/Game/Hud/HydrantPointerSystem.h"
#include "Scripts/Systems/Game/Hud/ZoneIconsLimitationSystem.h"
#include "Scripts/Systems/Game/Shops/FireBasePointerSystem.h"

namespace Cinder {

void WireHud(const GameParts& parts) {
    const HudTemplates& templates = parts.Hud.Templates;
    parts.System<CoinsAnimationSystem>().coinTemplate = templates.Coin;
    parts.System<FiresSpritesMoveSystem>().fireSpriteTemplate = templates.FireGauge;
    parts.System<HydrantPointerSystem>().pointerTemplate = templates.HydrantArrow;
    parts.System<CarPointerSystem>().pointerTemplate = templates.EngineArrow;
    // WireBodies gives the same hint component to JoystickSystem, so both systems act on one hint.
    parts.System<Game::Helper::HelperSystem>()._moveHelper = parts.Hud.Joystick.Hint;

    auto& fireArrows = parts.System<FireZonesPointersHandleSystem>();
    // Fire zones have two arrow templates, one for the player and one for the car.
    fireArrows.playerPointerTemplate = templates.FireArrow;
    fireArrows.carPointerTemplate = templates.EngineFireArrow;

    auto& baseArrow = parts.System<FireBasePointerSystem>();
    baseArrow.uiPointerTemplate = templates.BaseArrow;
    // WireEffects takes its fireBasePosition from the same pose, so the arrow and the effects
    // agree on where the base is.
    baseArrow.firebasePosition = parts.City.FireBasePose.Position;

    auto& zoneIcons = parts.System<ZoneIconsLimitationSystem>();
    zoneIcons.iconTemplate = templates.ZoneIcon;
    zoneIcons.carZoneSprite = templates.NeedsEngine;
    zoneIcons.playerZoneSprite = templates.NeedsFirefighter;
}

}  // namespace Cinder
