#pragma once

#include "Content/Interface/Hud.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/GameTest.h"

namespace Cinder {

/// The real HUD over three bodies that stand wherever they are put. The camera looks straight down on the origin
/// and shows a world unit as 100 canvas units.
class HudTest : public GameTest {
protected:
    static constexpr Vec3 ScreenCenter{540, 960, 0};

    /// `compose` adds the zones and the systems under test.
    void StartHud(const std::function<void()>& compose);

    Ref<GameZoneBoundsComponent> AddVolume(GameZoneID kind, Vec3 position);
    Ref<FireZone> AddZone(Vec3 position, CurrentControl meantFor = CurrentControl::Running_Player, int fires = 2);
    static void Ignite(FireZone& zone);

    /// The controlled body crosses the edge of a volume.
    static void Enter(GameZoneBoundsComponent& volume);
    static void Leave(GameZoneBoundsComponent& volume);

    static ResourceStorage& Tank(CurrentControl control = CurrentControl::Running_Player) {
        return Saved().GetExtinguishingProperties(control).ExtinguisherStock;
    }

    Hud hud;
};

}  // namespace Cinder
