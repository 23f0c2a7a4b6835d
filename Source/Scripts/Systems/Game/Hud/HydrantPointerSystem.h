/*
 * Declares a system that keeps one pointer and a list of refill zones between frames, both set up
 * in OnInit.
 */
#pragma once

#include <vector>
#include "Engine/Scene/Template.h"
#include "Scripts/Components/UIPointer.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;
class GameZoneBoundsComponent;

/// Points to the nearest hydrant while the tank is empty.
class HydrantPointerSystem final : public Tornel::GameSystemWithScreen<PointersUIScreen> {
public:
    Template<UIPointer> pointerTemplate;

    void OnInit() override;
    void OnUpdate() override;

private:
    void SetPointerActive(bool active);

    Ref<UIPointer> pointerInstance;
    // Starts as true so that OnInit's call with false passes the change check and hides the new
    // pointer.
    bool pointerActive = true;
    Ref<Camera> camera;
    std::vector<Tween> lastTweens;
    std::vector<Ref<GameZoneBoundsComponent>> hydrantZones;
};

}  // namespace Cinder
