#pragma once

#include "Engine/UI/Label.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// A caption for a wait within the game scene.
class LoadingUIScreen final : public Tornel::UIScreen {
public:
    Ref<Label> Text;
};

}  // namespace Cinder
