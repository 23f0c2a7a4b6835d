#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Which objects a search looks at. None looks at what is marked for destruction.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a place in space, components and children. The scene owns it; keep a Ref to it.
class SceneObject final : public Tracked {
public:
    ~SceneObject();

    std::string Name;
    std::string Tag;

    /// The physics layer of its colliders, 0..31; set it while the object is being built.
    int Layer = 0;

    // Hierarchy

    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent != nullptr && parent->parent != nullptr ? parent : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    /// Makes it the last child of `newParent`, or a top object for null, where it stands in the world.
    void SetParent(SceneObject* newParent);

    /// The first descendant of that name, depth first; Child throws KeyNotFoundError where FindChild gives null.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject& Child(std::string_view name) const;

    // State

    /// Its own switch; it takes part in the scene only while those of its ancestors are on too.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    /// Takes it and its descendants out of play now, and frees them at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Lets a top object outlive scene loads.
    void KeepAcrossLoads() { keptAcrossLoads = true; }

    /// For an object that moves in physics steps: between steps it stands where it would be at the frame's time.
    void SmoothBetweenSteps();

    // Space

    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalScale() const { return local.Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }

    /// The product of the local scales, axis by axis: nothing is ever sheared.
    Vec3 WorldScale() const { return World().Scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetWorldPose(const Pose& pose);

    /// Turns it by Euler degrees about its own axes.
    void Turn(Vec3 degrees);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Vec3 ToWorld(Vec3 localPoint) const;

    /// Gives 0 along an axis that is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

    // Components

    /// The component gets no callback before the enclosing Scene::Build ends (outside one, before the next frame),
    /// so the caller can wire it first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its first component that is a T; Get throws NullReferenceError where Find gives null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = component->destroyed ? nullptr : dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) ThrowMissing(typeid(T));
        return *found;
    }

    /// On this object or else on its nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found != nullptr || parent == nullptr ? found : parent->FindAbove<T>();
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::IncludeInactive) const {
        std::vector<T*> found;
        Visit(search, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    /// Calls `visit` with each component of this object and its descendants, depth first, without gathering them.
    void Visit(Search search, const std::function<void(Component&)>& visit) const;

    template <class T>
    T* FindBelow(Search search = Search::IncludeInactive) const {
        const std::vector<T*> found = FindAllBelow<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// Calls a contact callback of each live component, such as `&Component::OnTriggerEnter`.
    void Deliver(void (Component::*callback)(SceneObject&), SceneObject& other);

private:
    friend class Scene;

    struct Placement {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale{1};
    };

    SceneObject(std::string name, SceneObject* owner);

    const Placement& World() const {
        if (worldIsStale) ComputeWorld();
        return world;
    }

    void ComputeWorld() const;
    void MarkMoved();
    void InheritState();
    void RefreshComponents();
    void Adopt(Component* component);
    std::unique_ptr<SceneObject> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* parent;  // The top objects hang under a root that the scene keeps to itself.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Placement local;
    mutable Placement world;
    mutable bool worldIsStale = true;  // If so, so is that of every descendant.
    bool active = true;
    bool activeInScene = true;
    bool destroyed = false;
    bool keptAcrossLoads = false;
};

}  // namespace Cinder
