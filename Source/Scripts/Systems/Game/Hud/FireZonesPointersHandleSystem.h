#pragma once

#include <array>
#include "Engine/Scene/Template.h"
#include "Scripts/Components/UIPointer.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Points to the nearest burning zone that is meant for the firefighter, and to the nearest for the fire car.
class FireZonesPointersHandleSystem final : public Tornel::GameSystemWithScreen<PointersUIScreen> {
public:
    Template<UIPointer> playerPointerTemplate;
    Template<UIPointer> carPointerTemplate;

    void OnInit() override;
    void OnUpdate() override;

private:
    struct ZonePointerData {
        Ref<Cinder::FireZone> FireZone;
        Ref<UIPointer> FireZoneUIPointer;
        bool Active = true;
    };

    /// Those with an arrow. The tables below follow this order.
    static constexpr std::array controls{CurrentControl::Running_Player, CurrentControl::Car_Player};

    FireZone* NearestZoneFor(CurrentControl control, Vec3 position) const;
    bool ShouldPointTo(const FireZone* zone) const;
    void Aim(UIPointer& pointer, Vec3 from, Vec3 to) const;
    void OnZoneCrossed(const ZoneArgs& args, bool entered);
    static void SetActive(ZonePointerData& pointer, bool active);

    Ref<Camera> camera;
    std::array<ZonePointerData, controls.size()> pointers;
    std::array<Ref<FireZone>, controls.size()> currentTargetFireZones;
};

}  // namespace Cinder
