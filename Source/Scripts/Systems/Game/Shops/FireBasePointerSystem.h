#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class ImprovementSystemBase;
class UIPointer;

/// The arrow to the fire base, shown once the player has left it, with marks while a shop has a level left to sell.
class FireBasePointerSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    Template<UIPointer> uiPointerTemplate;
    Vec3 firebasePosition;

    void OnInit() override;
    void OnUpdate() override;

private:
    void SetPointerActive(bool enabled);
    void OnMoneyChange();
    bool AnyUpgradeIsAvailable() const;
    void ShowMarks(bool shown) const;

    std::vector<Ref<ImprovementSystemBase>> improvementSystems;
    bool upgradeIsAvailable = false;
    bool pointerActive = true;  // as the template is built
    Ref<UIPointer> pointerInstance;
    std::vector<Tween> lastTweens;
};

}  // namespace Cinder
