#pragma once

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// The layer in which coins fly.
class CoinsAnimationUIScreen final : public Tornel::UIScreen {
public:
    Ref<SceneObject> CoinsParent;
};

}  // namespace Cinder
