#pragma once

#include "Engine/UI/PointerTarget.h"

namespace Cinder::Game::Helper {

/// The hint that shows how to move. A press on it hides it.
class MoveHelper final : public PointerTarget {
public:
    Ref<SceneObject> _helperObject;

    void ShowHelper() { _helperObject->SetActive(true); }
    void HideHelper() { _helperObject->SetActive(false); }

    void OnPointerDown(const PointerEvent& /*pointer*/) override { HideHelper(); }
};

}  // namespace Cinder::Game::Helper
