#include "TestPlayer/Finger.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/UiRect.h"
#include "Platform/Application.h"
#include "Scripts/Components/EventTriggerActionsHub.h"

namespace Cinder {
namespace {

constexpr float fullPush = 140;

Vec2 StickPivot() {
    return Scene::Current().CanvasSize * Finger::StickPlace;
}

Vec2 MiddleOf(const Button& button) {
    return button.Object().Get<UiRect>().Center();
}

}  // namespace

void Finger::Steer(Vec3 direction, float push) {
    if (!std::exchange(holding, true)) application.PressPointer(StickPivot());
    application.MovePointer(StickPivot() + Normalized(Vec2(direction.x, direction.z)) * fullPush * push);
}

void Finger::Lift() {
    if (std::exchange(holding, false)) application.ReleasePointer(StickPivot());
}

bool Finger::Tap(const Button& button) {
    Lift();
    if (framesSinceTap < framesBetweenTaps || !CanPress(button)) return false;
    framesSinceTap = 0;
    const Vec2 point = MiddleOf(button);
    application.PressPointer(point);
    application.ReleasePointer(point);
    return true;
}

bool Finger::CanSteer() {
    const SceneObject* element = PointerRouter::ElementAt(StickPivot());
    return element != nullptr && element->Find<EventTriggerActionsHub>() != nullptr;
}

bool Finger::CanPress(const Button& button) {
    if (!button.IsLive() || !button.Interactable) return false;
    const Vec2 point = MiddleOf(button);
    const bool onScreen = glm::clamp(point, Vec2(0), Scene::Current().CanvasSize) == point;
    return onScreen && PointerRouter::ElementAt(point) == &button.Object();
}

std::vector<Button*> Finger::PressableButtons() {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : Canvas::Showing()) {
        for (Button* button : canvas->Object().FindAllBelow<Button>(Search::ActiveOnly)) buttons.push_back(button);
    }
    std::erase_if(buttons, [](const Button* button) { return !CanPress(*button); });
    return buttons;
}

Button* Finger::FindPressable(std::string_view name) {
    for (Button* button : PressableButtons()) {
        if (button->Object().Name == name) return button;
    }
    return nullptr;
}

}  // namespace Cinder
