#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Cinder {

/// The icon over a locked zone.
class LockedZoneUI final : public Component {
public:
    /// The padlock, which wobbles.
    Ref<UiRect> LockTransform;
    Ref<Label> ZonePriceText;
    Ref<Button> BuyButton;

    /// Its own, taken at creation.
    Ref<UiRect> IconRect;

    void OnCreate() override { IconRect = Object().Find<UiRect>(); }
};

}  // namespace Cinder
