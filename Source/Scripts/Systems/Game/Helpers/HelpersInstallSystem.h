#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Helper;
class HelperProperties;
class ImprovingObjects;

/// Gives every helper a body: the saved ones at the start, a new one when hired, and the next model at each level.
class HelpersInstallSystem final : public Tornel::GameSystem {
public:
    std::shared_ptr<const ImprovingObjects> improveObjects;

    /// Where a newly hired helper appears.
    Vec3 helperSpawnPosition{0};

    /// Its children mark where saved helpers start; it is removed at the start.
    Ref<SceneObject> helpersInstalSpawnPositionsParent;

    void OnInit() override;

private:
    const Template<Helper>& ModelOf(int level) const;

    void InitializeHelpers();
    void OnHelperBought();
    void OnHelperLevelChange(HelperProperties& helperProperties);

    std::vector<Vec3> helpersInstalSpawnPositions;
};

}  // namespace Cinder
