#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Cinder {

class Button;
class Finger;
class UpgradeButtonsScreen;

/// How the test player spends money after the tutorial: on the cheapest thing, as soon as it can, through the side
/// buttons.
class Shopping {
public:
    explicit Shopping(Finger& acting);

    /// Call it every frame; whether it has the finger busy.
    bool Act();

    /// Whether the two characteristic shops have nothing left.
    static bool IsSoldOut();

private:
    struct Offer {
        int Price = 0;
        Ref<Button> BuyButton;
        Ref<Button> Shortcut;
    };

    std::optional<Offer> CheapestOffer() const;
    bool CloseShops();

    Finger& finger;
    Ref<UpgradeButtonsScreen> shortcuts;
};

}  // namespace Cinder
