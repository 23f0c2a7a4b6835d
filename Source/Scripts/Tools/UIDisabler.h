#pragma once

#include <vector>
#include "Engine/Core/AppStatic.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

/// Takes the interface out of the picture, for recording the game without it.
class UIDisabler final : public Component {
public:
    static inline Ref<UIDisabler> Instance;

    /// Hidden under an inactive holder, so that the game may go on switching them on and off.
    std::vector<Ref<SceneObject>> objectsToDisable;

    /// Their images turn transparent; they still take presses.
    std::vector<Ref<SceneObject>> objectsToZeroAlfa;

    static bool UIActive() { return !*hidden; }
    void SetUIActive(bool value);

    void OnCreate() override { Instance = this; }

private:
    static inline AppStatic<bool> hidden;
};

}  // namespace Cinder
