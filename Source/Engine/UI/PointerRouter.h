#pragma once

#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerTarget.h"

namespace Cinder {

/// Hands presses to the frontmost element that catches them. The application feeds it before each frame, with
/// positions in canvas units. An exception from a listener is logged and counted.
class PointerRouter final : public SceneModule {
public:
    /// A pointer must move this far before it drags.
    static constexpr float DragThreshold = 10;

    static PointerRouter& Current() { return Scene::Current().Module<PointerRouter>(); }

    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);

    /// Ends every press without a click.
    void ReleaseAll();

    /// The element that a press there would stop at, a pointer target or a blocking image; null when there is none.
    static SceneObject* ElementAt(Vec2 position);

private:
    struct Hold {
        PointerEvent Pointer;
        Vec2 Start;
        Ref<PointerTarget> Target;
        bool Dragging = false;
    };

    void End(int id, bool mayClick);
    Hold* FindHold(int id);

    std::vector<Hold> holds;
};

}  // namespace Cinder
