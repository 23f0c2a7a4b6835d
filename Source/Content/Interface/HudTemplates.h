#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Sprite.h"

namespace Cinder {

class FireSpriteComponent;
class LockedZoneUI;
class TransformKinematicMover;
class UIPointer;
class ZoneIconUIComponent;

/// The pieces of the heads-up display that systems make during play.
struct HudTemplates {
    Template<UIPointer> FireArrow;
    Template<UIPointer> EngineFireArrow;
    Template<UIPointer> HydrantArrow;
    Template<UIPointer> EngineArrow;

    /// Its additional element marks that an upgrade can be bought.
    Template<UIPointer> BaseArrow;

    Template<ZoneIconUIComponent> ZoneIcon;
    Sprite NeedsEngine;
    Sprite NeedsFirefighter;

    // The icons of locked zones, by what opens them.
    Template<LockedZoneUI> LockForMoney;
    Template<LockedZoneUI> LockForProgress;
    Template<LockedZoneUI> LockForAd;
    Template<LockedZoneUI> LockForProgressOrAd;

    Template<TransformKinematicMover> Coin;
    Template<FireSpriteComponent> FireGauge;
    Template<> PlusOne;
};

HudTemplates MakeHudTemplates();

}  // namespace Cinder
