/*
 * Gives interface tests a scene with one canvas, and helpers that return new components ready for
 * use.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Support/SceneTest.h"

namespace Cinder {

/// A scene with one canvas.
class InterfaceTest : public SceneTest {
protected:
    static constexpr Vec2 Middle = ReferenceCanvasSize * 0.5f;

    /// A live component on a new element.
    template <class T, class... Args>
    T& Add(SceneObject& parent, const Layout& layout, Args&&... args) {
        T* added = nullptr;
        // Going through Build means the creation callbacks have run before the component is
        // returned.
        scene.Build([&] { added = &UiRect::Create(parent, "Element", layout).Object().Add<T>(args...); });
        return *added;
    }

    SceneObject& AddCanvas(const CanvasSettings& settings = {}) {
        SceneObject* added = nullptr;
        scene.Build([&] { added = &Canvas::Create("Canvas", settings).Object(); });
        return *added;
    }

    // Made after the scene, which belongs to the base class.
    SceneObject& canvas = AddCanvas();
};

}  // namespace Cinder
