#pragma once

#include <map>
#include <vector>

#include "Scripts/Systems/Game/Bodies/PlayerMoveSystemBase.h"

namespace Cinder {

/// Lets the mover of the current body move it and work its jet.
class PlayerMovementSystem final : public Tornel::GameSystem {
public:
    struct PlayerMoverInfo {
        CurrentControl TargetControl{};
        Ref<PlayerMoveSystemBase> PlayerMoverBase;
    };

    /// One for each control.
    std::vector<PlayerMoverInfo> playerMoversInfo;

    /// A hint that is shown until the first control switch.
    Ref<SceneObject> _helper;

    void OnInit() override;
    void OnFixedUpdate() override;

private:
    PlayerMoveSystemBase& MoverOf(CurrentControl control) const;
    PlayerMoveSystemBase& CurrentMover() const { return MoverOf(PlayerControlsData->CurrentControl()); }
    void OnControlChange(CurrentControl control);
    void ResumeSpraying() const;
    void OnControlChangeLast(std::optional<CurrentControl> control);

    std::map<CurrentControl, Ref<PlayerMoveSystemBase>> playerMovers;
};

}  // namespace Cinder
