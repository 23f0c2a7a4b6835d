#pragma once

#include <memory>

#include "Engine/UI/Font.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Screens/HelpersImprovementsUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class ImprovesData;
class ImprovingObjects;

/// The helpers' shop: hires one more, or trains the least trained. Only the firefighter on foot opens it.
class HelpersImprovementSystem final : public Tornel::GameSystemWithScreen<HelpersImprovementsUIScreen> {
public:
    /// The look of a button that cannot be paid.
    Sprite noMoneyButtonSprite;
    Font noMoneyFont;

    std::shared_ptr<const ImprovesData> improvesData;
    std::shared_ptr<const ImprovingObjects> improvingObjects;

    /// Raised by every SetHelpersPanelActive, also one that changes nothing.
    Event<bool> OnPanelActiveChange;

    bool ScreenIsOpen() const { return screenIsOpen; }
    void SetHelpersPanelActive(bool enabled);

    void OnInit() override;

private:
    void OnZoneEnter(const ZoneArgs& args);
    void OnZoneExit(const ZoneArgs& args);
    void UpdateImprovementsDisplay();
    void ShowPrice(const Button& button, Label& text, int price) const;
    void BuyHelper();
    void ImproveHelper();

    Sprite defaultSprite;
    Font defaultFont;
    int currentBuyPrice = 0;
    int currentImprovePrice = 0;
    bool screenIsOpen = false;
};

}  // namespace Cinder
