#pragma once

#include <map>
#include <memory>

#include "Engine/Scene/Template.h"
#include "RewardedOffer.h"
#include "Scripts/Screens/ImprovementsUIScreenBase.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameZoneBoundsComponent;
class ImprovesData;
class ImprovingObjects;
class RewardsData;

/// A shop that sells levels of one body's characteristics. Its panel opens and closes with its zone, and it swaps the
/// body for the next model whenever the equipment gains a level.
class ImprovementSystemBase : public Tornel::GameSystem {
public:
    /// On, only the shop's own body moves the panel. Off, anyone does while that body stands in the zone.
    bool specialControl = true;
    CurrentControl improvementTransport = CurrentControl::Running_Player;
    GameZoneID targetZone = GameZoneID::Player_Improvements_Zone;

    /// The look of an item that cannot be paid.
    Sprite noMoneyButtonSprite;
    Font noMoneyTextFont;

    std::shared_ptr<const ImprovesData> improvesData;
    std::shared_ptr<const ImprovingObjects> objectsImproveLevelsData;
    std::shared_ptr<const RewardsData> rewardsData;

    Event<bool> OnPanelActiveChange;

    bool ScreenIsOpen() const { return screenIsOpen; }
    void SetShopPanelActive(bool enable);

    /// The same without the event.
    void ShowAndHidePanel(bool enable);

    /// While blocked, the panel stays as it is.
    void SetBlock(bool value) { blocked = value; }

    /// Whether any item has a level left, whatever it costs.
    bool UpgradeIsAvailable() const;
    bool CharacterIsMaxLevel() const { return !UpgradeIsAvailable(); }

    void OnInit() override;

protected:
    virtual ImprovementsUIScreenBase& Screen() const = 0;
    virtual void Init() {}
    virtual void OnSetPanelActive(bool /*enabled*/) {}

    /// Empty when the body has no model for the level.
    virtual Template<Player> GetImprovedPlayer(int improveLevel) const = 0;

    void OnExtinguisherImprove(int level);
    ExtinguishingEquipment& Equipment() const;

private:
    void SetShopPanelActive(bool enable, const ZoneArgs& args);
    void AddButtonEvents();
    void UpdatePrices();
    void UpdatePrice(CharacteristicItemUI& shopItem);
    void TryBuyItem(CharacteristicID characteristicID);
    void ApplyBuyItem(CharacteristicID characteristicID);
    int LevelsBought(const CharacteristicItemUI& item) const;
    bool IsSoldOut(const CharacteristicItemUI& item) const;
    int PriceOf(const CharacteristicItemUI& item) const;

    Ref<GameZoneBoundsComponent> boundsComponent;
    std::map<CharacteristicID, RewardedOffer> freeOffers;
    bool screenIsOpen = false;
    bool blocked = false;
};

}  // namespace Cinder
