/*
 * Shows a pointer for each upgrade not yet bought and completes the step when no pointer is left.
 * Each purchase event locks the item's button, hides its pointer and calls TryComplete, while the
 * shop panel's open state clears or restores the target.
 */
#include "Scripts/Systems/Game/Tutorial/ImprovePlayerTutorialState.h"

#include "Engine/UI/Button.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void ImprovePlayerTutorialState::OnStateBegin() {
    auto& shop = Tornel::Bootstrap::GetSystem<PlayerImprovementsSystem>();
    const auto pointAtShop = [this](bool panelIsOpen) {
        ChangeTarget(panelIsOpen ? std::nullopt : std::optional(targetPosition));
    };
    targetPlayerZone->OnZoneEnter.Add(this, [this] { ChangePointerNeed(false); });
    targetPlayerZone->OnZoneExit.Add(this, [this] { ChangePointerNeed(true); });
    targetPlayerZone->SetActive(true);
    ReportStart();
    playerImprovementsPanel->SetActive(true);
    pointAtShop(shop.ScreenIsOpen());
    shop.OnPanelActiveChange.Add(this, pointAtShop);

    for (const ImproveItem& item : improveItems) {
        const bool bought = CharacteristicOf(item).ImprovesCount() > 0;
        item.Pointer->SetActive(!bought);
        if (bought) {
            item.BuyButton->Interactable = false;
        } else {
            CharacteristicOf(item).OnImproveWithID.Add(this, &ImprovePlayerTutorialState::OnItemImproved);
        }
    }
    // Needed when everything was bought earlier, as no purchase event would then come. An empty
    // list completes here too.
    TryComplete();
}

void ImprovePlayerTutorialState::OnItemImproved(CharacteristicID id, int /*count*/) {
    // The id is in the list, since the handler is added only to listed characteristics.
    const ImproveItem& item = *std::ranges::find(improveItems, id, &ImproveItem::ItemID);
    CharacteristicOf(item).OnImproveWithID.RemoveAll(this);
    item.BuyButton->Interactable = false;
    item.Pointer->SetActive(false);
    TryComplete();
}

void ImprovePlayerTutorialState::TryComplete() {
    // The pointers' active state is the only record of what is left, so switching one off
    // elsewhere counts as a purchase.
    if (std::ranges::any_of(improveItems, [](const ImproveItem& item) { return item.Pointer->IsActive(); })) return;

    auto& shop = Tornel::Bootstrap::GetSystem<PlayerImprovementsSystem>();
    for (const ImproveItem& item : improveItems) item.BuyButton->Interactable = true;
    targetPlayerZone->OnZoneEnter.RemoveAll(this);
    targetPlayerZone->OnZoneExit.RemoveAll(this);
    // Removed before the panel closes, or its closing could put the target back on the shop.
    shop.OnPanelActiveChange.RemoveAll(this);
    shop.SetShopPanelActive(false);
    targetPlayerZone->SetActive(false);
    CompleteState();
}

Characteristic& ImprovePlayerTutorialState::CharacteristicOf(const ImproveItem& item) const {
    return PlayerData->ExtinguishingRunningProperties.GetCharacteristic(item.ItemID);
}

}  // namespace Cinder
