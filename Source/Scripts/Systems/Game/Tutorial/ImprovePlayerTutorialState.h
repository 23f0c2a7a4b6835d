#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class Button;
class GameZoneBoundsComponent;

/// Buy each of the listed upgrades once. One that is bought stays locked until the rest are, so the money lasts.
class ImprovePlayerTutorialState final : public TutorialStateSystemBase {
public:
    struct ImproveItem {
        CharacteristicID ItemID{};
        Ref<Button> BuyButton;
        Ref<SceneObject> Pointer;
    };

    Ref<SceneObject> playerImprovementsPanel;
    Ref<GameZoneBoundsComponent> targetPlayerZone;
    Vec3 targetPosition;
    std::vector<ImproveItem> improveItems;

private:
    void OnStateBegin() override;
    void OnCompleteStateForced() override { playerImprovementsPanel->SetActive(true); }
    void OnItemImproved(CharacteristicID id, int count);
    void TryComplete();
    Characteristic& CharacteristicOf(const ImproveItem& item) const;
};

}  // namespace Cinder
