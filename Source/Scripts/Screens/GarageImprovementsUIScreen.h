#pragma once

#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Screens/ImprovementsUIScreenBase.h"

namespace Cinder {

/// The two faces of the garage: the offer of a vehicle, and its items once it is bought.
struct TransportDataPanel {
    CurrentControl TransportType = CurrentControl::Car_Player;
    Ref<SceneObject> ImprovementsPanel;
    Ref<Button> BuyButton;
    Ref<Label> BuyButtonText;
};

class GarageImprovementsUIScreen final : public ImprovementsUIScreenBase {
public:
    Cinder::TransportDataPanel TransportDataPanel;
};

}  // namespace Cinder
