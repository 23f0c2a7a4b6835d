/*
 * Changes to a component set a flag and then call Refresh, which compares the flags with the
 * object's state and delivers the callbacks that are due. Destroy only queues the component with
 * the scene, which frees it later.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

Vec3 Component::Position() const {
    return object->Position();
}

void Component::SetEnabled(bool enabled) {
    switchedOn = enabled;
    Refresh();
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    destroyed = true;
    Scene::Current().doomedComponents.emplace_back(this);
    Refresh();
}

bool Component::IsDestroyed() const {
    return destroyed || object->IsDestroyed();
}

RunningRoutine Component::Start(Routine routine) {
    if (destroyed || !object->IsActiveInScene()) return {};
    hasRoutines = true;
    return Scene::Current().routines.Start(*this, std::move(routine));
}

void Component::Refresh() {
    // Asked anew after each callback, which may itself switch the object off.
    const auto present = [this] { return !destroyed && object->IsActiveInScene(); };

    if (hasRoutines && !present()) {
        hasRoutines = false;
        Scene::Current().routines.StopAllOf(*this);
    }
    // Wiring calls Refresh again, so nothing held back here is lost.
    if (!wired) return;
    if (!created && present()) {
        created = true;
        Errors::Guard([this] { OnCreate(); });
    }
    if (live == (present() && switchedOn)) return;

    // Flipped before the callback, so that a Refresh from within it sees the new state and does
    // not deliver the same call twice.
    live = !live;
    if (live) Scene::Current().Enlist(*this);
    Errors::Guard([this] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Cinder
