#pragma once

#include <memory>

#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class ImprovingObjects;
class UpgradeConditions;

/// Grows the fire base with the number of people saved. Levels are taken at the base and at the monument, which also
/// shows how far the next one is.
class FireBaseUpgradeSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    /// The model now standing.
    Ref<SceneObject> fireBase;
    std::shared_ptr<const UpgradeConditions> fireBaseUpgradeInfo;
    std::shared_ptr<const ImprovingObjects> objectsImproveLevelsData;

    void OnInit() override;

private:
    void OnEnterToFireZone();
    void OnFireBaseUpgrade(int level);
    void SetPeopleCounterActive(bool enabled);
    void UpdatePeopleCounter();
    int RequiredPeople() const;

    Pose carStartPose;
};

}  // namespace Cinder
