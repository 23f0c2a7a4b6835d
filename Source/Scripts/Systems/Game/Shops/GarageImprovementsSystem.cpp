/*
 * Runs the purchase of the vehicle in front of the shared shop logic. Until it is bought, a buy
 * button follows the car on screen; a paid purchase raises OnTransportBought, which swaps the
 * button for the improvements panel. Model changes go through the base class, with the template
 * looked up here.
 */
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/Player.h"
#include "Scripts/DesignData/ImprovesData.h"
#include "Scripts/DesignData/ImprovingObjects.h"

namespace Cinder {

void GarageImprovementsSystem::OnUpdate() {
    if (Transport().IsBought()) return;
    // The point above the car is projected again every frame because both car and camera can move;
    // the depth is dropped for the flat screen.
    const Vec3 aboveCar =
        PlayerControlsData->GetPlayer(CurrentControl::Car_Player)->Position() + Axis::Up * buyButtonHeight;
    screen->TransportDataPanel.BuyButton->Object().SetPosition({Vec2(Camera::Main().WorldToScreen(aboveCar)), 0});
}

void GarageImprovementsSystem::Init() {
    screen->TransportDataPanel.BuyButtonText->SetNumber(TransportPrice());
    screen->TransportDataPanel.BuyButton->OnClick.Add(this, &GarageImprovementsSystem::BuyCar);
    UpdateGaragePanel();
    // The base class subscribes to level changes after Init, so the level already reached gets its
    // model here.
    OnExtinguisherImprove(Equipment().ImprovementLevel());
    Transport().OnTransportBought.Add(this, &GarageImprovementsSystem::UpdateGaragePanel);
}

void GarageImprovementsSystem::OnSetPanelActive(bool enabled) {
    if (enabled) UpdateGaragePanel();
}

Template<Player> GarageImprovementsSystem::GetImprovedPlayer(int improveLevel) const {
    const auto model = objectsImproveLevelsData->GetTransportImproveData(improvementTransport, improveLevel);
    // With no entry for the level the template is empty, and OnExtinguisherImprove then leaves the
    // current body in place.
    return model ? model->ImproveObject : Template<Player>();
}

void GarageImprovementsSystem::UpdateGaragePanel() {
    const bool bought = Transport().IsBought();
    screen->TransportDataPanel.ImprovementsPanel->SetActive(bought);
    screen->TransportDataPanel.BuyButton->Object().SetActive(!bought);
}

void GarageImprovementsSystem::BuyCar() {
    if (PlayerData->Wallet.TryMakePurchase(static_cast<float>(TransportPrice()))) Transport().BuyTransport();
}

int GarageImprovementsSystem::TransportPrice() const {
    return improvesData->GetTransportBuyData(improvementTransport).Price;
}

}  // namespace Cinder
