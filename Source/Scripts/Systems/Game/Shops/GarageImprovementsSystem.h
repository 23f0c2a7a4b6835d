/*
 * Adapts the shared shop to a vehicle that must be bought before its items can be improved. The
 * base class drives it through Screen, Init, OnSetPanelActive and GetImprovedPlayer, while
 * OnUpdate keeps the buy button placed.
 */
#pragma once

#include "Scripts/Screens/GarageImprovementsUIScreen.h"
#include "Scripts/Systems/Game/Shops/ImprovementSystemBase.h"

namespace Cinder {

/// The garage: first a button over the fire engine that buys it, then the engine's items.
class GarageImprovementsSystem final : public ImprovementSystemBase {
public:
    void OnUpdate() override;

    template <class Visitor>
    void ListMembers(Visitor& member) {
        GameSystem::ListMembers(member);
        // The visitor gets the pointer itself. It must be set before OnInit, because Screen
        // dereferences it unchecked.
        member("screen", screen);
    }

private:
    // Height of the button's anchor above the car's position, in world units.
    static constexpr float buyButtonHeight = 2;

    ImprovementsUIScreenBase& Screen() const override { return *screen; }
    void Init() override;
    void OnSetPanelActive(bool enabled) override;
    Template<Player> GetImprovedPlayer(int improveLevel) const override;
    void UpdateGaragePanel();
    void BuyCar();
    ExtinguishingTransport& Transport() const { return PlayerData->GetExtinguishingTransport(improvementTransport); }
    int TransportPrice() const;

    GarageImprovementsUIScreen* screen = nullptr;
};

}  // namespace Cinder
