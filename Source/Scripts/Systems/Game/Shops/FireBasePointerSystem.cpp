/*
 * Aims an arrow from the current player at the fire base and lights its marks while some shop has
 * a level left. Zone events switch pointerActive and money changes refresh upgradeIsAvailable; the
 * marks need both.
 */
#include "Scripts/Systems/Game/Shops/FireBasePointerSystem.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/UIPointer.h"
#include "Scripts/Extensions/PointersExtensions.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Scripts/Systems/Game/Shops/ImprovementSystemBase.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

void FireBasePointerSystem::OnInit() {
    const auto& pointers = Tornel::UIManager::GetUIScreen<PointersUIScreen>();
    pointerInstance = uiPointerTemplate.Spawn({.Parent = pointers.UpPointersParent.Get()});

    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Fire_Base_Zone).AddListener(this, [this] { SetPointerActive(false); });
    zones.GetGameZoneExitEvent(GameZoneID::Fire_Base_Zone).AddListener(this, [this] { SetPointerActive(true); });

    for (auto* shop : Scene::Current().FindAll<ImprovementSystemBase>()) improvementSystems.emplace_back(shop);
    PlayerData->Wallet.OnMoneyChanged.Add(this, &FireBasePointerSystem::OnMoneyChange);
    // The shops must be collected by now, since this asks each for a level left. As pointerActive
    // starts true, the next call is not taken for a repeat and really hides the arrow.
    OnMoneyChange();
    SetPointerActive(false);
}

void FireBasePointerSystem::OnUpdate() {
    if (!pointerActive) return;
    pointerInstance->PointOnFixedOrbit(PlayerControlsData->CurrentPlayer()->Position(), firebasePosition,
                                       Camera::Main());
}

void FireBasePointerSystem::SetPointerActive(bool enabled) {
    if (enabled == pointerActive) return;
    // An exit raised while the current zone is still the base must not bring the arrow back.
    if (enabled && GameData->GameZonesInfo.CurrentGameZone == GameZoneID::Fire_Base_Zone) return;

    pointerActive = enabled;
    // Marks go out at once but come on in the callback, which reads both flags afresh because they
    // may have changed by then.
    if (!enabled) ShowMarks(false);
    PointersExtensions::SetPointerActive(*pointerInstance, lastTweens, enabled,
                                         [this] { ShowMarks(pointerActive && upgradeIsAvailable); });
}

void FireBasePointerSystem::OnMoneyChange() {
    const bool available = AnyUpgradeIsAvailable();
    // The new value is stored even while the arrow is hidden, so the next showing finds it; the
    // marks are touched only when it differs from the old one.
    if (std::exchange(upgradeIsAvailable, available) != available && pointerActive) ShowMarks(available);
}

bool FireBasePointerSystem::AnyUpgradeIsAvailable() const {
    return std::ranges::any_of(improvementSystems, [](const auto& shop) { return shop->UpgradeIsAvailable(); });
}

void FireBasePointerSystem::ShowMarks(bool shown) const {
    for (const auto& mark : pointerInstance->AdditionalElements) mark->SetActive(shown);
}

}  // namespace Cinder
