/*
 * Wires a zone, a screen and one body's equipment into a shop. Zone events are filtered by who
 * caused them, then open or close the panel through SetShopPanelActive and ShowAndHidePanel.
 * UpdatePrice decides for each item whether it is sold out, sold for money or offered for an ad,
 * and TryBuyItem acts on that stored choice. Both ways of paying end in ApplyBuyItem, which raises
 * the level and refreshes the prices.
 */
#include "Scripts/Systems/Game/Shops/ImprovementSystemBase.h"

#include <algorithm>

#include "AdsManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Localization/LocalizationHandler.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/DesignData/RewardsData.h"

namespace Cinder {

void ImprovementSystemBase::OnInit() {
    boundsComponent = GameZoneBoundsComponent::FirstOfKind(targetZone);
    // Runs before the level event is subscribed, so a derived class must itself apply the level
    // already reached.
    Init();
    Screen().CloseButton->OnClick.Add(this, [this] { SetShopPanelActive(false); });

    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(targetZone).AddListener(this, [this](const ZoneArgs& args) {
        SetShopPanelActive(true, args);
    });
    zones.GetGameZoneExitEvent(targetZone).AddListener(this, [this](const ZoneArgs& args) {
        SetShopPanelActive(false, args);
    });

    Equipment().OnImproveLevelChange.Add(this, &ImprovementSystemBase::OnExtinguisherImprove);
    AddButtonEvents();
    PlayerData->Wallet.OnMoneyChanged.Add(this, [this] {
        // A closed panel can skip this because opening it refreshes the prices.
        if (screenIsOpen) UpdatePrices();
    });
}

void ImprovementSystemBase::SetShopPanelActive(bool enable) {
    // Tested here as well as in ShowAndHidePanel, so the event is raised only when the panel
    // really moves.
    if (enable == screenIsOpen || blocked) return;
    ShowAndHidePanel(enable);
    OnPanelActiveChange.Raise(enable);
}

void ImprovementSystemBase::ShowAndHidePanel(bool enable) {
    if (enable == screenIsOpen || blocked) return;
    screenIsOpen = enable;
    if (enable) {
        UpdatePrices();
        Screen().Open();
    } else {
        Screen().Close();
    }
    OnSetPanelActive(enable);
}

bool ImprovementSystemBase::UpgradeIsAvailable() const {
    // A screen without items counts as sold out, since all_of is true for an empty range.
    return !std::ranges::all_of(Screen().Items, [this](const auto& item) { return IsSoldOut(item); });
}

void ImprovementSystemBase::OnExtinguisherImprove(int level) {
    // An empty template means no model for this level, and the body stays as it is.
    if (const Template<Player> model = GetImprovedPlayer(level)) {
        PlayerControlsData->ReplacePlayer(improvementTransport, model);
    }
}

ExtinguishingEquipment& ImprovementSystemBase::Equipment() const {
    return PlayerData->GetExtinguishingProperties(improvementTransport);
}

void ImprovementSystemBase::SetShopPanelActive(bool enable, const ZoneArgs& args) {
    // With specialControl off, opening needs the shop's body in the zone, but closing does not. In
    // a car shop set that way, a runner who enters while the car stands there opens the panel, and
    // the runner's exit closes it.
    const bool anyoneMay = !specialControl && (!enable || boundsComponent->ControlStaying(improvementTransport));
    const Player* body = FindZoneArg<Player>(args);
    if (anyoneMay || (body != nullptr && body->CurrentControl == improvementTransport)) SetShopPanelActive(enable);
}

void ImprovementSystemBase::AddButtonEvents() {
    for (const CharacteristicItemUI& item : Screen().Items) {
        // The ID is copied because the handler outlives the loop variable.
        item.ItemButton->OnClick.Add(this, [this, id = item.ItemID] { TryBuyItem(id); });
    }
}

void ImprovementSystemBase::UpdatePrices() {
    for (CharacteristicItemUI& item : Screen().Items) UpdatePrice(item);
}

void ImprovementSystemBase::UpdatePrice(CharacteristicItemUI& shopItem) {
    const auto& marks = shopItem.ImproveProgressParts;
    // The smaller count guards the index if more levels are stored than there are marks. With 3
    // levels and 5 marks, marks 0 to 2 light up; none is switched off here.
    for (size_t i = 0; i < std::min<size_t>(LevelsBought(shopItem), marks.size()); ++i) marks[i]->SetActive(true);

    Label& text = *shopItem.PriceText;
    if (IsSoldOut(shopItem)) {
        text.SetText(LocalizationHandler::GetLocalStringFromENString("MAX"));
        shopItem.ItemButton->Interactable = false;
        // The handlers are not added again, so an item that sells out stays closed to clicks.
        shopItem.ItemButton->OnClick.Clear();
        return;
    }

    const int price = PriceOf(shopItem);
    const bool affordable = PlayerData->Wallet.MakePurchaseAvailability(static_cast<float>(price));
    text.SetFont(affordable ? shopItem.DefaultFontAsset : noMoneyTextFont);
    // An ad is offered only when the money is short and one is loaded. The price text then reads
    // FREE but keeps the no-money font set above.
    if (!affordable && AdsManager::Instance && AdsManager::Instance->isRewardedAdLoaded()) {
        text.SetText(LocalizationHandler::GetLocalStringFromENString("FREE"));
        shopItem.ButtonImage->Sprite = rewardsData->RewardButtonSprite;
        shopItem.CurrentReceiveMethod = ItemReceiveMethod::Rewarded_Ad;
    } else {
        // Sprite and method are both set again, which undoes an earlier ad offer once money
        // suffices or no ad is loaded.
        text.SetNumber(price);
        shopItem.ButtonImage->Sprite = affordable ? shopItem.DefaultSprite : noMoneyButtonSprite;
        shopItem.CurrentReceiveMethod = ItemReceiveMethod::Buy_Money;
    }
}

void ImprovementSystemBase::TryBuyItem(CharacteristicID characteristicID) {
    const CharacteristicItemUI& item = Screen().GetItem(characteristicID);
    if (item.CurrentReceiveMethod == ItemReceiveMethod::Rewarded_Ad) {
        // Each characteristic has its own offer, created on first use. The level is checked again
        // in the callback because the item may have sold out since the click.
        freeOffers[characteristicID].Show([this, &item] {
            if (!IsSoldOut(item)) ApplyBuyItem(item.ItemID);
        });
    } else if (PlayerData->Wallet.TryMakePurchase(static_cast<float>(PriceOf(item)))) {
        ApplyBuyItem(characteristicID);
    }
}

// Takes no payment; the caller has settled that. At 2 levels bought and a value of 10, a step of 4
// for level 3 stores 14 and a count of 3.
void ImprovementSystemBase::ApplyBuyItem(CharacteristicID characteristicID) {
    Characteristic& characteristic = Equipment().GetCharacteristic(characteristicID);
    const int level = characteristic.ImprovesCount() + 1;
    const int step = ImprovesData::CalculateDeltaImprove(improvesData->GetImproveData(characteristicID), level);
    characteristic.SetCurrentValue(characteristic.CurrentValue() + static_cast<float>(step));
    characteristic.SetImprovesCount(level);
    // Last, because the next price and the sold-out test both read the new count.
    UpdatePrices();
}

int ImprovementSystemBase::LevelsBought(const CharacteristicItemUI& item) const {
    return Equipment().GetCharacteristic(item.ItemID).ImprovesCount();
}

bool ImprovementSystemBase::IsSoldOut(const CharacteristicItemUI& item) const {
    // One progress mark stands for one level: with 5 marks, 4 levels bought leave one to sell and
    // 5 leave none. An item without marks is sold out from the start.
    return LevelsBought(item) >= std::ssize(item.ImproveProgressParts);
}

int ImprovementSystemBase::PriceOf(const CharacteristicItemUI& item) const {
    return ImprovesData::CalculateCurrentPrice(improvesData->GetImproveData(item.ItemID), LevelsBought(item));
}

}  // namespace Cinder
