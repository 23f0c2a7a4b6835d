#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// On the trigger volume of a tall building: points out the stairs the first time the firefighter goes in, and is
/// gone for good once he has come out.
class SkyscraperTutorialState final : public Component {
public:
    static constexpr const char* SAVE_KEY = "SkyscraperTutorialStateWasComplete";

    Ref<SceneObject> stairsPointer;
    Ref<SceneObject> colliderObject;

    Event<> OnStateBegin;
    Event<> OnStateComplete;

    static bool WasComplete();

    void OnCreate() override;
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

private:
    void Vanish();
};

}  // namespace Cinder
