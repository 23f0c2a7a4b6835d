#pragma once

#include <optional>
#include <vector>

#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ZoneArgs.h"
#include "Scripts/Systems/Game/Fire/ExtinhuishingSystemBase.h"

namespace Cinder {

class ExtinguishingEquipment;
class Player;

/// Keeps the list of the zones that the current body works in, decides each frame whether it sprays, and applies the
/// spray.
class FireExtinguishingSystem final : public ExtinhuishingSystemBase {
public:
    void OnInit() override;
    void OnUpdate() override;

private:
    /// The aim is narrow on the move, so that running past a fire does not start the jet.
    static constexpr float extinguishingActivationAngle = 40;
    static constexpr float standingActivationAngle = 120;
    static constexpr float joystickDeadZone = 0.1f;

    static constexpr float aimFollowRate = 4;
    static constexpr float conePerStrength = 1.6f;
    static constexpr float narrowestCone = 8.5f;
    static constexpr float waterPerSecond = 12.5f;
    static constexpr float nozzleClearance = 0.7f;
    static constexpr Vec3 sightAboveNozzle{0, 1, 0};
    static constexpr Vec3 sightAboveFire{0, 0.5f, 0};

    static FireZone* TryFindFireZone(const ZoneArgs& args);

    void OnFireZoneEnter(const ZoneArgs& args);
    void OnFireZoneStay(const ZoneArgs& /*args*/) {}
    void OnFireZoneExit(const ZoneArgs& args);
    void OnCurrentControlChange(CurrentControl control);
    void AddActiveFireZone(FireZone& zone);
    void RemoveActiveFireZone(FireZone& zone);
    void SetExtinguishingActive(bool active);

    std::optional<Vec3> OnExtinguishing();
    void CacheActiveFireZones();
    bool CalculateExtinguishingActive() const;
    /// Returns the place of the nearest fire that it sprays.
    std::optional<Vec3> Extinguish(float maxDistance, float extinguisherAngle);
    bool FireInVisibleZone(const Player& body, Vec3 firePosition, float minDot, float maxDistance) const;

    ExtinguishingEquipment& Equipment() const;
    bool ExtinguisherStockIsEnd() const;
    bool ProtectMaskIsEnd() const;

    Ref<Player> player;
    Vec3 lastExtinguishingDirection{0};
    std::vector<Ref<FireZone>> cachedFireZones;  // a fire put out may change the registry's list
};

}  // namespace Cinder
