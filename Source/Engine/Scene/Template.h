#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "Engine/Scene/Scene.h"

namespace Cinder {

/// Where a copy of a template appears.
struct SpawnPlace {
    SceneObject* Parent = nullptr;
    std::optional<Vec3> Position;  ///< In the world; without one the copy stands at its parent's origin.
    std::optional<Quat> Rotation;  ///< In the world; without one the copy is turned as its parent is.
};

/// The recipe of an object that is made during play. T is the component by which a copy is known, or SceneObject.
template <class T = SceneObject>
class Template {
public:
    /// Fills the copy's root object, which is already in its place, and returns its T.
    using Builder = std::function<T&(SceneObject& root)>;

    Template() = default;
    Template(std::string rootName, Builder builder) : name(std::move(rootName)), build(std::move(builder)) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Template(const Template<Derived>& other) : name(other.name) {
        if (other) build = other.build;
    }

    explicit operator bool() const { return static_cast<bool>(build); }

    /// Makes a copy and runs its creation callbacks. An empty template throws NullReferenceError.
    T& Spawn(const SpawnPlace& place = {}) const {
        if (!build) throw NullReferenceError("Used an empty template of " + TypeName(typeid(T*)));
        Scene& scene = Scene::Current();
        T* copy = nullptr;
        scene.Build([&] {
            SceneObject& root = (place.Parent != nullptr ? *place.Parent : scene.Root()).AddChild(name);
            if (place.Position) root.SetPosition(*place.Position);
            if (place.Rotation) root.SetRotation(*place.Rotation);
            copy = &build(root);
        });
        return *copy;
    }

private:
    template <class>
    friend class Template;

    std::string name;
    Builder build;
};

}  // namespace Cinder
