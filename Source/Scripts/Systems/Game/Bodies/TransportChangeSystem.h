#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireZone;
class GameZoneBoundsComponent;

/// The button that puts the player into the fire engine and out again. On foot it is offered near the engine; behind
/// the wheel, in the garage and in fire zones that can be worked on foot.
class TransportChangeSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    float buttonActivationDistance = 3.5f;

    void OnInit() override;
    void OnUpdate() override;

    void ChangeControl();
    void SetDriveButtonActive(bool active);
    static CurrentControl GetInverseCountrol(CurrentControl control);

private:
    bool Controls(CurrentControl control) const { return PlayerControlsData->CurrentControl() == control; }
    void Subscribe();
    void SetButtonText(CurrentControl control);
    void OnGarageEnter();
    void OnGarageExit();
    void OnFireZoneEnter(const ZoneArgs& args);
    Routine TrackFireZone(Ref<FireZone> zone);
    void OnFireZoneExit(const ZoneArgs& args);
    void ForgetFireZone(FireZone& zone);

    const std::map<CurrentControl, std::string_view> driveButtonStrings{{CurrentControl::Running_Player, "DRIVE"},
                                                                        {CurrentControl::Car_Player, "RUN"}};
    Ref<GameZoneBoundsComponent> boundsComponent;  // the garage's
    std::vector<Ref<FireZone>> containsZones;      // those that the engine is in and the runner may work
};

}  // namespace Cinder
