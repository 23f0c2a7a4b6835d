#pragma once

#include "Engine/UI/UiRect.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// The layers of the screen-edge arrows. Both are centred on the screen.
class PointersUIScreen final : public Tornel::UIScreen {
public:
    /// The tutorial's arrow.
    Ref<UiRect> DirectionPointer;

    /// For the arrows to fires and hydrants.
    Ref<SceneObject> ZonePointersParent;

    /// In front of those: for the arrows to the fire car and the base, and for the zone icons.
    Ref<SceneObject> UpPointersParent;
};

}  // namespace Cinder
