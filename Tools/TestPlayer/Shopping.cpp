/*
 * Buys improvements by tapping the game's own buttons, cheapest first. Each call of Act works out
 * the cheapest offer anew and makes at most one tap, so unfolding the shortcuts, opening a shop
 * and buying take several calls, with the screen as the memory between them. When the cheapest
 * offer costs too much, the calls close what is open instead, until false says that there was
 * nothing to tap.
 */
#include "TestPlayer/Shopping.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

using Tornel::Bootstrap;
using Tornel::UIManager;

Shopping::Shopping(Finger& acting) : finger(acting), shortcuts(Scene::Current().Find<UpgradeButtonsScreen>()) {}

bool Shopping::Act() {
    const std::optional<Offer> offer = CheapestOffer();
    if (!offer || offer->Price > GameView::Saved().Wallet.Money()) return CloseShops();

    // Goes from the last step back to the first: the buy button, the shortcut to its shop, the
    // button that unfolds the shortcuts. The other way round, it could keep tapping the first
    // button and get no further.
    for (const Ref<Button>& button : {offer->BuyButton, offer->Shortcut, shortcuts->_upgradeButton}) {
        if (!Finger::CanPress(*button)) continue;
        finger.Tap(*button);
        return true;
    }
    // None of the three can be pressed, as may happen while a different shop is open; closing that
    // clears the way.
    return CloseShops();
}

// Helpers do not count here, as CheapestOffer sets no limit on buying them.
bool Shopping::IsSoldOut() {
    return Bootstrap::GetSystem<PlayerImprovementsSystem>().CharacterIsMaxLevel() &&
           Bootstrap::GetSystem<GarageImprovementsSystem>().CharacterIsMaxLevel();
}

std::optional<Shopping::Offer> Shopping::CheapestOffer() const {
    Tornel::PlayerData& saved = GameView::Saved();
    const ImprovesData& economy = *Bootstrap::GetSystem<HelpersImprovementSystem>().improvesData;
    std::optional<Offer> cheapest;
    const auto consider = [&cheapest](const Offer& offer) {
        // At equal prices the offer seen first stays, so the player's improvements go before the
        // car's, and those before the helpers'.
        if (!cheapest || offer.Price < cheapest->Price) cheapest = offer;
    };
    const auto browse = [&](const ImprovementsUIScreenBase& shop, const ExtinguishingEquipment& equipment,
                            Ref<Button> shortcut) {
        for (const CharacteristicItemUI& item : shop.Items) {
            const int bought = equipment.GetCharacteristic(item.ItemID).ImprovesCount();
            // The number of progress parts is the limit: with five parts, an item bought five
            // times is no longer on offer.
            if (bought >= std::ssize(item.ImproveProgressParts)) continue;
            consider({ImprovesData::CalculateCurrentPrice(economy.GetImproveData(item.ItemID), bought), item.ItemButton,
                      shortcut});
        }
    };
    browse(UIManager::GetUIScreen<PlayerImprovementsUIScreen>(), saved.ExtinguishingRunningProperties,
           shortcuts->_playerUpgradeButton);
    if (saved.ExtinguishingCarProperties.IsBought()) {
        browse(UIManager::GetUIScreen<GarageImprovementsUIScreen>(), saved.ExtinguishingCarProperties,
               shortcuts->_carUpgradeButton);
    }

    const auto& shop = UIManager::GetUIScreen<HelpersImprovementsUIScreen>();
    const HelpersData& helpers = saved.HelpersData;
    consider({ImprovesData::CalculateCurrentPrice(economy.HelperBuyPrice, helpers.HelpersCount()), shop.BuyHelperButton,
              shortcuts->_assistensButton});
    if (helpers.HelpersCount() > 0) {
        consider({ImprovesData::CalculateCurrentPrice(economy.HelpersImproveData, helpers.ImprovesCount()),
                  shop.ImproveHelperButton, shortcuts->_assistensButton});
    }
    return cheapest;
}

bool Shopping::CloseShops() {
    // The button that unfolds the shortcuts also folds them, so it is a candidate only while they
    // show; otherwise this would open them again. It stands last, so that open shops are closed
    // first.
    const Ref<Button> fold = shortcuts->_buttonsPanel->IsActive() ? shortcuts->_upgradeButton : nullptr;
    for (const Ref<Button>& close : {UIManager::GetUIScreen<PlayerImprovementsUIScreen>().CloseButton,
                                     UIManager::GetUIScreen<GarageImprovementsUIScreen>().CloseButton,
                                     UIManager::GetUIScreen<HelpersImprovementsUIScreen>().CloseButton, fold}) {
        if (!close || !Finger::CanPress(*close)) continue;
        finger.Tap(*close);
        return true;
    }
    return false;
}

}  // namespace Cinder
