/*
 * Opens a panel when the runner enters the helpers' zone and sells helpers and training there.
 * UpdateImprovementsDisplay computes both prices and stores them; the buy methods charge those
 * stored prices and then call it again. Every opening refreshes them too, so what is charged is
 * what the panel shows.
 */
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"

#include <fmt/core.h>
#include <algorithm>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Localization/LocalizationHandler.h"
#include "Scripts/Components/Player.h"
#include "Scripts/DesignData/ImprovesData.h"

namespace Cinder {
namespace {

// Arguments without a Player count as not the runner, so such an event neither opens nor closes
// the panel.
bool IsAboutRunner(const ZoneArgs& args) {
    const Player* body = FindZoneArg<Player>(args);
    return body != nullptr && body->CurrentControl == CurrentControl::Running_Player;
}

}  // namespace

void HelpersImprovementSystem::OnInit() {
    // Taken before ShowPrice can overwrite them. The improve button's look serves as the normal
    // look of both buttons.
    defaultSprite = screen->ImproveHelperButton->Image().Sprite;
    defaultFont = screen->ImprovingPriceText->Font();

    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Helpers_Zone).AddListener(this, &HelpersImprovementSystem::OnZoneEnter);
    zones.GetGameZoneExitEvent(GameZoneID::Helpers_Zone).AddListener(this, &HelpersImprovementSystem::OnZoneExit);
    screen->CloseButton->OnClick.Add(this, [this] { SetHelpersPanelActive(false); });
    screen->BuyHelperButton->OnClick.Add(this, &HelpersImprovementSystem::BuyHelper);
    screen->ImproveHelperButton->OnClick.Add(this, &HelpersImprovementSystem::ImproveHelper);
}

void HelpersImprovementSystem::SetHelpersPanelActive(bool enabled) {
    // Set before the event is raised, so a listener that asks ScreenIsOpen gets the new state.
    screenIsOpen = enabled;
    if (enabled) {
        UpdateImprovementsDisplay();
        screen->Open();
    } else {
        screen->Close();
    }
    OnPanelActiveChange.Raise(enabled);
}

void HelpersImprovementSystem::OnZoneEnter(const ZoneArgs& args) {
    if (IsAboutRunner(args)) SetHelpersPanelActive(true);
}

void HelpersImprovementSystem::OnZoneExit(const ZoneArgs& args) {
    if (IsAboutRunner(args)) SetHelpersPanelActive(false);
}

void HelpersImprovementSystem::UpdateImprovementsDisplay() {
    const HelpersData& helpers = PlayerData->HelpersData;
    // Each price follows from what is already owned: with 3 helpers hired, the fourth is priced
    // from a count of 3. A change to either count must be followed by this method, or the next
    // purchase charges an old price.
    currentBuyPrice = ImprovesData::CalculateCurrentPrice(improvesData->HelperBuyPrice, helpers.HelpersCount());
    currentImprovePrice =
        ImprovesData::CalculateCurrentPrice(improvesData->HelpersImproveData, helpers.ImprovesCount());

    screen->HelpersCounterText->SetText(
        fmt::format("{0}: {1}", LocalizationHandler::GetLocalStringFromENString("HELPERS"), helpers.HelpersCount()));
    // With no helpers there is nobody to train, so the button is disabled whatever the price.
    screen->ImproveHelperButton->Interactable = helpers.HelpersCount() != 0;
    ShowPrice(*screen->BuyHelperButton, *screen->BuyingPriceText, currentBuyPrice);
    ShowPrice(*screen->ImproveHelperButton, *screen->ImprovingPriceText, currentImprovePrice);
}

void HelpersImprovementSystem::ShowPrice(const Button& button, Label& text, int price) const {
    // Affordability changes only the look here. The button can still be pressed, and
    // TryMakePurchase decides whether the sale goes through.
    const bool affordable = PlayerData->Wallet.MakePurchaseAvailability(static_cast<float>(price));
    button.Image().Sprite = affordable ? defaultSprite : noMoneyButtonSprite;
    text.SetFont(affordable ? defaultFont : noMoneyFont);
    if (price == 0) {
        text.SetText(LocalizationHandler::GetLocalStringFromENString("FREE"));
    } else {
        text.SetNumber(price);
    }
}

void HelpersImprovementSystem::BuyHelper() {
    if (!PlayerData->Wallet.TryMakePurchase(static_cast<float>(currentBuyPrice))) return;
    PlayerData->HelpersData.BuyHelper();
    UpdateImprovementsDisplay();
}

void HelpersImprovementSystem::ImproveHelper() {
    const auto& helpers = PlayerData->HelpersData.HelpersProperties();
    // The empty check comes first so that no money is taken when there is nobody to train, and
    // because the minimum of an empty list could not be dereferenced. On a tie the first helper
    // wins: counts of 2, 1 and 1 train the second.
    if (helpers.empty() || !PlayerData->Wallet.TryMakePurchase(static_cast<float>(currentImprovePrice))) return;
    (*std::ranges::min_element(helpers, {}, &HelperProperties::ImprovesCount))->Improve();
    UpdateImprovementsDisplay();
}

}  // namespace Cinder
