/*
 * Feeds the sight hiding once per late update with the camera's position, the steered body and the
 * frame time, and measures how long that step took.
 */
#include "Scripts/Systems/Game/Camera/SightHideSystem.h"

#include <chrono>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void SightHideSystem::OnInit() {
    cameraMovementSystem = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
}

void SightHideSystem::OnLateUpdate() {
    const Camera* camera = Camera::FindMain();
    // Without a main camera the step is skipped: hidden pieces stay hidden, their timers stand
    // still, and the last measured time remains.
    if (camera == nullptr) return;
    const auto start = std::chrono::steady_clock::now();
    hiding.Step(camera->Object().Position(), FollowedBody(), Time::Delta());
    lastStepMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const SceneObject* SightHideSystem::FollowedBody() const {
    const Ref<Player> body = PlayerControlsData->CurrentPlayer();
    const Ref<ICameraFollowProperties> preset = cameraMovementSystem->FollowProperties();
    // The preset's target must be this very object; null otherwise makes the step release what is
    // hidden.
    if (!body || !preset || preset->Target() != &body->Object()) return nullptr;
    return &body->Object();
}

}  // namespace Cinder
