#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/FadeGroup.h"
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

    /// Hides it where it would slide under the interface at the screen's edges; without one it always shows.
    Ref<FadeGroup> Fade;

    void OnCreate() override { IconRect = Object().Find<UiRect>(); }
};

}  // namespace Cinder
