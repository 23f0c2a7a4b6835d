/*
 * Connects the firefighter, garage, helper and fire base shops to their design data and model
 * levels, and the shortcut buttons to the first three. The firefighter shop and the garage share
 * one setup function, and the helper shop then borrows its look from the firefighter shop.
 */
#include "Content/GameParts.h"
#include "Content/Interface/Kit.h"
#include "Scripts/Screens/UpgradeButtonsScreen.h"
#include "Scripts/Systems/Game/Shops/FireBaseUpgradeSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"

namespace Cinder {
namespace {

// Does the setup that both characteristic shops have in common through their base class; they
// differ just in the body they improve and the zone they belong to.
void WireCharacteristicShop(const GameParts& parts, ImprovementSystemBase& shop, CurrentControl body, GameZoneID zone) {
    shop.specialControl = false;  // The garage must open for someone on foot beside the parked engine.
    shop.improvementTransport = body;
    shop.targetZone = zone;
    shop.noMoneyButtonSprite = Kit::ButtonSprite(Kit::ButtonColor::Grey);
    shop.noMoneyTextFont = Kit::Fonts::NoMoney();
    shop.improvesData = parts.Design.Economy;
    shop.objectsImproveLevelsData = parts.Models;
    shop.rewardsData = parts.Design.Rewards;
}

}  // namespace

void WireShops(const GameParts& parts) {
    auto& firefighter = parts.System<PlayerImprovementsSystem>();
    auto& garage = parts.System<GarageImprovementsSystem>();
    WireCharacteristicShop(parts, firefighter, CurrentControl::Running_Player, GameZoneID::Player_Improvements_Zone);
    WireCharacteristicShop(parts, garage, CurrentControl::Car_Player, GameZoneID::Garage_Zone);

    auto& helpers = parts.System<HelpersImprovementSystem>();
    // Copied from the firefighter shop, so WireCharacteristicShop must have filled that one first,
    // or the helper shop would take over an unset sprite and font.
    helpers.noMoneyButtonSprite = firefighter.noMoneyButtonSprite;
    helpers.noMoneyFont = firefighter.noMoneyTextFont;
    helpers.improvesData = parts.Design.Economy;
    helpers.improvingObjects = parts.Models;

    // Despite their names, these fields take the shop systems and not panels.
    parts.Shops.Shortcuts._playerupgradePanel = firefighter;
    parts.Shops.Shortcuts._carupgradePanel = garage;
    parts.Shops.Shortcuts._assistentPanel = helpers;

    auto& base = parts.System<FireBaseUpgradeSystem>();
    base.fireBase = parts.City.FireBase;
    base.fireBaseUpgradeInfo = parts.Design.Conditions;
    base.objectsImproveLevelsData = parts.Models;
}

}  // namespace Cinder
