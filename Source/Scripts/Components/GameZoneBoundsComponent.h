#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/GameZoneID.h"
#include "Scripts/Data/ZoneArgs.h"

namespace Cinder {

class Player;

/// A zone's trigger volume, on an object with a trigger BoxCollider. It knows which bodies are inside and reports the
/// coming and going of the one under control. Every entry it reports is followed by an exit before the next.
/// Systems listen through GameZonesInfo, not here.
class GameZoneBoundsComponent final : public Component {
public:
    Cinder::GameZoneID GameZoneID = Cinder::GameZoneID::Neutral_Zone;

    /// Passed with every report, between this volume and the body.
    std::vector<Ref<Component>> optionalArgs;

    Event<Cinder::GameZoneID, const ZoneArgs&> OnZoneEnter;
    Event<Cinder::GameZoneID, const ZoneArgs&> OnZoneExit;

    /// The volume in the world, taken at creation.
    Cinder::Bounds Bounds;

    /// The first active volume of that kind in the scene; throws KeyNotFoundError when there is none.
    static GameZoneBoundsComponent& FirstOfKind(Cinder::GameZoneID kind);

    /// The zone's switch, not the component's: a zone that is off goes on noting who is inside.
    bool IsEnabled() const { return zoneEnabled; }

    /// With the controlled body inside, this reports an entry or an exit whose list has no body.
    void SetActive(bool enabled);

    /// Both are false while the zone is off.
    bool ControlStaying(CurrentControl control) const;
    bool AnyPlayerStaying() const;

    /// Reports the old body's exit and the new body's entry, even while the zone is off.
    void OnCurrentControlChange(CurrentControl newControl, std::optional<CurrentControl> lastControl);

    /// Lets a new model silently take the place of its control's old one.
    void OnPlayerChange(CurrentControl control, Player& body);

    /// This volume, then `args`, then `objects`.
    ZoneArgs FormList(const ZoneArgs& args, const ZoneArgs& objects);

    void OnCreate() override;
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

private:
    struct Visitor {
        CurrentControl Control;
        Ref<Player> Body;
        bool Touching = true;  // false for a new model until physics has found it here
    };

    const Visitor* FindVisitor(CurrentControl control) const;
    Routine DropUnlessTouching(CurrentControl control);
    void Leave(CurrentControl control);
    void Forget(CurrentControl control);
    void ReportEnter(Player* body);
    void ReportExit(Player* body);
    ZoneArgs ReportArgs(Player* body);

    std::vector<Visitor> enteredPlayers;
    CurrentControl currentControl = CurrentControl::Running_Player;
    bool zoneEnabled = true;
    bool exitOwed = false;
};

}  // namespace Cinder
