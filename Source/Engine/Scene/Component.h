#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Time.h"
#include "Engine/Timing/Tween.h"

namespace Cinder {

class SceneObject;

/// One piece of data and behaviour on a scene object. Override the callbacks it needs; the others cost nothing.
/// Its constructor runs before it has an object, so work that needs one belongs in OnCreate.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    /// The world position of its object.
    Vec3 Position() const;

    /// Its own switch. A disabled component gets no start, frame, step or contact callbacks; its routines go on.
    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    /// Takes this component alone out of play now, and frees it at the end of the frame.
    void Destroy();
    bool IsDestroyed() const;

    /// Runs a routine up to its first wait, and on from there until the object is deactivated. On an inactive object
    /// it does not start.
    RunningRoutine Start(Routine routine);

    /// A timer on game time that ends with this component.
    Tween After(float seconds, std::function<void()> call) { return Tweens::After(*this, seconds, std::move(call)); }

    /// Within each kind of callback, lower orders run first, and equal ones in the order they were added.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the scene or template is wired whole and the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, as the first frame after OnEnable begins.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Just before it is freed, if OnCreate has run.
    virtual void OnDestroy() {}

    /// Both objects of a pair hear of it, after the physics step.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnContactBegin(SceneObject& /*other*/) {}
    virtual void OnContactEnd(SceneObject& /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class CallbackList;
    friend class Scene;
    friend class SceneObject;

    enum Callback : uint8_t { StepCallback = 1, FrameCallback = 2, LateCallback = 4, MovedCallback = 8 };

    // Each default takes the component off the list of those that get the call, which is why they are private.
    virtual void OnStep() { Decline(StepCallback); }
    virtual void OnFrame() { Decline(FrameCallback); }
    virtual void OnLateFrame() { Decline(LateCallback); }

    /// The object's world pose or scale has changed. Comes once, and again only after one of them has been read;
    /// it may note the fact but not touch the scene.
    virtual void OnMoved() { Decline(MovedCallback); }

    void Decline(Callback callback) { declined |= callback; }

    /// Delivers whichever of OnCreate, OnEnable and OnDisable its state now calls for.
    void Refresh();

    SceneObject* object = nullptr;
    uint64_t serial = 0;
    uint8_t declined = 0;
    uint8_t listed = 0;
    bool switchedOn = true;
    bool wired = false;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
    bool hasRoutines = false;
};

}  // namespace Cinder
