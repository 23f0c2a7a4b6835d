/*
 * Keeps a tree in which each parent owns its children, and stores placements relative to the
 * parent. World placements are cached: a change marks the object and all below it as stale, and
 * ComputeWorld works them out again through the parent. Activity and destruction also pass
 * downwards, in two passes: InheritState first sets the flags of the whole subtree, then
 * RefreshComponents delivers callbacks, which so find every flag up to date.
 */
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {

/// Divides axis by axis; where the divisor is zero the axis of `fallback` stands.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Value (4, 6, 1) by scale (2, 0, 1) with fallback (9, 9, 9) gives (2, 9, 1).
        if (std::abs(scale[axis]) > 1e-12f) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* owner) : Name(std::move(name)), parent(owner) {
    // The root stops here: it has no state to inherit and is not counted.
    if (parent == nullptr) return;
    InheritState();
    ++Scene::Current().objectCount;
}

SceneObject::~SceneObject() {
    if (parent != nullptr) --Scene::Current().objectCount;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    std::unique_ptr<SceneObject> child(new SceneObject(std::move(name), this));
    child->local.Position = localPosition;
    // The vector holds pointers, so the returned reference stays good when more children are
    // added.
    return *children.emplace_back(std::move(child));
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == nullptr) newParent = &Scene::Current().Root();
    // Starts at the new parent itself and ends at the root, before anything has changed, so a
    // throw leaves the tree as it was.
    for (const SceneObject* above = newParent; above != nullptr; above = above->parent) {
        if (above == this) throw std::invalid_argument(fmt::format("\"{}\" cannot be put below itself", Name));
    }
    if (destroyed) return;

    // A copy, because the cached placement is overwritten once the parent changes.
    const Placement standing = World();
    // Detached before it is appended, so giving an object its present parent moves it to the end
    // of the children.
    newParent->children.push_back(Detach());
    parent = newParent;
    // Needed even if the local values come out the same, since the setters below then mark
    // nothing.
    MarkMoved();
    SetWorldPose({standing.Position, standing.Rotation});
    // A world scale of 6 below a parent of scale 3 becomes 2. On an axis where the parent's scale
    // is zero, the local scale stays.
    SetLocalScale(Unscaled(standing.Scale, parent->WorldScale(), local.Scale));
    InheritState();
    RefreshComponents();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children) {
        if (child->destroyed) continue;
        // Depth first: a match below an earlier child is found before a later direct child. A
        // destroyed child hides all below it.
        if (SceneObject* found = child->Name == name ? child.get() : child->FindChild(name)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view name) const {
    SceneObject* found = FindChild(name);
    if (found == nullptr) throw KeyNotFoundError(fmt::format(R"("{}" has nothing named "{}" below it)", Name, name));
    return *found;
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    InheritState();
    RefreshComponents();
}

void SceneObject::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // Only the top of the subtree is queued. Those below inherit `destroyed`, so destroying them
    // later does nothing, and they are freed with it.
    Scene::Current().doomedObjects.emplace_back(this);
    InheritState();
    RefreshComponents();
}

void SceneObject::SmoothBetweenSteps() {
    Scene::Current().smoother.Add(*this);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Setting the same value again leaves the caches below intact and sends no OnMoved.
    if (std::exchange(local.Position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(local.Rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(local.Scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    // Undoes the parent's placement in reverse: shift, turn, scale. Below an unturned parent at x
    // = 10 with scale 2, world x = 16 becomes local 3. The conjugate is the inverse only for a
    // unit rotation. Not for the root, which has no parent.
    const Placement& above = parent->World();
    SetLocalPosition(
        Unscaled(glm::conjugate(above.Rotation) * (position - above.Position), above.Scale, local.Position));
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalized so that rounding does not build up over many turns.
    SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * rotation));
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.Position);
    SetRotation(pose.Rotation);
}

void SceneObject::Turn(Vec3 degrees) {
    // Multiplied on the right, so the turn is about the object's own axes.
    SetLocalRotation(glm::normalize(local.Rotation * FromEuler(degrees)));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Placement& own = World();
    return own.Position + own.Rotation * (own.Scale * localPoint);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Placement& own = World();
    return Unscaled(glm::conjugate(own.Rotation) * (worldPoint - own.Position), own.Scale, Vec3(0));
}

Mat4 SceneObject::WorldMatrix() const {
    const Placement& own = World();
    Mat4 matrix = glm::mat4_cast(own.Rotation);
    // Scaling the columns applies the scale before the rotation, as ToWorld does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= own.Scale[axis];
    matrix[3] = Vec4(own.Position, 1);
    return matrix;
}

void SceneObject::Deliver(void (Component::*callback)(SceneObject&), SceneObject& other) {
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): a callback may add to it
        Component& component = *components[i];
        if (component.live) Errors::Guard([&] { (component.*callback)(other); });
    }
}

void SceneObject::ComputeWorld() const {
    world = local;
    if (parent != nullptr) {
        // Scales multiply axis by axis, whatever the rotation, so a turned child of an unevenly
        // scaled parent is never skewed.
        world = {parent->ToWorld(local.Position), parent->Rotation() * local.Rotation,
                 parent->WorldScale() * local.Scale};
    }
    worldIsStale = false;
}

void SceneObject::MarkMoved() {
    // An object already stale has stale descendants too, since computing one of theirs would have
    // refreshed it first. So repeated moves between reads cost little.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& component : components) {
        // The default OnMoved sets this bit, so a component that does not override it is called
        // once at most.
        if ((component->declined & Component::MovedCallback) == 0) component->OnMoved();
    }
    for (const auto& child : children) child->MarkMoved();
}

void SceneObject::InheritState() {
    // Once set, `destroyed` is never cleared here, not even by a living parent.
    destroyed = destroyed || parent->destroyed;
    activeInScene = active && !destroyed && parent->activeInScene;
    for (const auto& child : children) child->InheritState();
}

void SceneObject::RefreshComponents() {
    // NOLINTBEGIN(modernize-loop-convert): a callback may add to either list
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshComponents();
    // NOLINTEND(modernize-loop-convert)
}

void SceneObject::Adopt(Component* component) {
    components.emplace_back(component);
    // Set before the component is announced, because wiring and Refresh reach the object through
    // it.
    component->object = this;
    Scene::Current().Announce(*component);
}

// Hands ownership to the caller but leaves `parent` as it was: the destructor needs it to lower
// the object count, and SetParent replaces it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto entry = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*entry);
    siblings.erase(entry);
    return self;
}

void SceneObject::Visit(Search search, const std::function<void(Component&)>& visit) const {
    // An inactive object ends an active-only search of its whole branch, as nothing below it can
    // be active.
    if (destroyed || (search == Search::ActiveOnly && !activeInScene)) return;
    // Walks the lists directly, so `visit` must not add components or children.
    for (const auto& component : components) {
        if (!component->destroyed) visit(*component);
    }
    for (const auto& child : children) child->Visit(search, visit);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullReferenceError(fmt::format("\"{}\" has no {}", Name, TypeName(type)));
}

}  // namespace Cinder
