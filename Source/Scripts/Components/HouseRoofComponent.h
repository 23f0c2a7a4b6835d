#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// A part of a house that is hidden to let the player see inside.
class HouseRoofComponent : public Component {
public:
    Event<HouseRoofComponent&, bool> OnActiveChange;

    void ChangeActive(bool value);
};

}  // namespace Cinder
