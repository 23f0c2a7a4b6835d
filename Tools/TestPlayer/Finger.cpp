/*
 * Turns steering and tapping into pointer presses, moves and releases on the application. The
 * pivot is set exactly while the joystick is held, and a tap lifts it first, so the two never hold
 * the pointer together. Whether something can be pressed is asked of the pointer router, so
 * whatever covers a button or the joystick's area blocks it here too. OnFrame has to run each
 * frame, or no tap gets past the pause.
 */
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

/// Where a thumb would rest, or higher up when a sheet or an icon is in the way.
std::optional<Vec2> FindRoomForStick() {
    for (const Vec2& share : {Vec2(0.3f, 0.22f), Vec2(0.25f, 0.5f), Vec2(0.5f, 0.75f)}) {
        const Vec2 point = Scene::Current().CanvasSize * share;
        const SceneObject* element = PointerRouter::ElementAt(point);
        if (element != nullptr && element->Find<EventTriggerActionsHub>() != nullptr) return point;
    }
    return std::nullopt;
}

Vec2 MiddleOf(const Button& button) {
    return button.Object().Get<UiRect>().Center();
}

}  // namespace

// The first call presses at a free spot and later ones only move the pointer around it, until
// Lift. A push of 0.4 moves it 56 canvas units from the pivot. With no free spot nothing is
// pressed, and the next call looks again.
void Finger::Steer(Vec3 direction, float push) {
    if (!stickPivot) {
        stickPivot = FindRoomForStick();
        if (!stickPivot) return;
        application.PressPointer(*stickPivot);
    }
    application.MovePointer(*stickPivot + Normalized(Vec2(direction.x, direction.z)) * fullPush * push);
}

void Finger::Lift() {
    if (const auto pivot = std::exchange(stickPivot, std::nullopt)) application.ReleasePointer(*pivot);
}

bool Finger::Tap(const Button& button) {
    Lift();
    // The joystick has been let go even when the tap is refused here.
    if (framesSinceTap < framesBetweenTaps || !CanPress(button)) return false;
    framesSinceTap = 0;
    const Vec2 point = MiddleOf(button);
    application.PressPointer(point);
    application.ReleasePointer(point);
    return true;
}

bool Finger::CanSteer() {
    return FindRoomForStick().has_value();
}

bool Finger::CanPress(const Button& button) {
    if (!button.IsLive() || !button.Interactable) return false;
    const Vec2 point = MiddleOf(button);
    const bool onScreen = glm::clamp(point, Vec2(0), Scene::Current().CanvasSize) == point;
    // The topmost element at the button's middle must be the button's own object.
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
