#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder::Tornel {

/// Turns its object's contacts into events that pass the other object.
class CollisionListener final : public Component {
public:
    Event<SceneObject&> CollisionEnterEvent;
    Event<SceneObject&> CollisionExitEvent;
    Event<SceneObject&> TriggerEnterEvent;
    Event<SceneObject&> TriggetExitEvent;

    void OnContactBegin(SceneObject& other) override { CollisionEnterEvent.Raise(other); }
    void OnContactEnd(SceneObject& other) override { CollisionExitEvent.Raise(other); }
    void OnTriggerEnter(SceneObject& other) override { TriggerEnterEvent.Raise(other); }
    void OnTriggerExit(SceneObject& other) override { TriggetExitEvent.Raise(other); }
};

/// The same for flat shapes. The engine simulates none, so whoever does reports their contacts here.
class CollisionListener2D final : public Component {
public:
    Event<SceneObject&> CollisionEnterEvent2D;
    Event<SceneObject&> CollisionExitEvent2D;
    Event<SceneObject&> TriggerEnterEvent2D;
    Event<SceneObject&> TriggetExitEvent2D;

    void OnContactBegin2D(SceneObject& other) const { CollisionEnterEvent2D.Raise(other); }
    void OnContactEnd2D(SceneObject& other) const { CollisionExitEvent2D.Raise(other); }
    void OnTriggerEnter2D(SceneObject& other) const { TriggerEnterEvent2D.Raise(other); }
    void OnTriggerExit2D(SceneObject& other) const { TriggetExitEvent2D.Raise(other); }
};

}  // namespace Cinder::Tornel
