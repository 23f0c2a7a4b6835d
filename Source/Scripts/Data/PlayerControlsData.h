#pragma once

#include <array>
#include <optional>

#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Events/EventsHandler.h"
#include "Tornel/Interfaces/Injectable.h"

namespace Cinder {

class FireCar;
class Helicopter;
class Player;
class RunningPlayer;
template <class T>
class Template;

/// The three bodies, and which of them the player controls.
class PlayerControlsData final : public Tracked, public Tornel::Injectable {
public:
    /// With the new control; then OnControlChangeLast with the old one.
    EventsHandler<Cinder::CurrentControl> OnControlChange;
    EventsHandler<std::optional<Cinder::CurrentControl>> OnControlChangeLast;
    Event<Cinder::CurrentControl, Player&> OnPlayerChange;

    /// Written directly only before the first GetPlayer; SetPlayer is the way afterwards.
    Ref<Cinder::RunningPlayer> RunningPlayer;
    Ref<FireCar> FireCarPlayer;
    Ref<Helicopter> HelicopterPlayer;

    Cinder::CurrentControl CurrentControl() const { return currentControl; }
    std::optional<Cinder::CurrentControl> LastControl() const { return lastControl; }
    void ChangeCurrentControl(Cinder::CurrentControl control);

    /// Empty when the scene has no such body.
    Ref<Player> GetPlayer(Cinder::CurrentControl control);
    Ref<Player> CurrentPlayer() { return GetPlayer(currentControl); }
    void InitPlayers();

    /// A body of the wrong class leaves the control without one.
    void SetPlayer(Cinder::CurrentControl control, Player& player);

    /// Puts a new body in the place of the control's present one.
    void ReplacePlayer(Cinder::CurrentControl control, const Template<Player>& player);

private:
    Cinder::CurrentControl currentControl = Cinder::CurrentControl::Running_Player;
    std::optional<Cinder::CurrentControl> lastControl;
    std::optional<std::array<Ref<Player>, 3>> players;
};

}  // namespace Cinder
