/*
 * Each frame turns held keys and mouse movement into a smoothed step and a smoothed turn, keeping
 * both as the start of the next blend.
 */
#include "Scripts/Tools/CameraFlyController.h"

#include "Engine/Scene/Scene.h"

namespace Cinder {

void CameraFlyController::OnFrame() {
    Keyboard& keys = Scene::Current().Keys;
    if (keys.WasReleased(Key::Space)) keys.CursorLocked = !keys.CursorLocked;
    Move();
    Look(keys.MousePosition);
}

void CameraFlyController::Move() {
    const Keyboard& keys = Scene::Current().Keys;
    const auto axis = [&keys](Key plus, Key minus) {
        // Opposite keys held together cancel out: 1 - 1 gives 0.
        return static_cast<int>(keys.IsHeld(plus)) - static_cast<int>(keys.IsHeld(minus));
    };
    const Vec3 direction(axis(Key::D, Key::A), axis(Key::E, Key::Q), axis(Key::W, Key::S));
    const Vec3 wanted = Object().Rotation() * direction * Time::Delta() * speed;
    // The first frame has nothing to blend with, so it only stores its step and does not move.
    if (!lastMoveOffcet) {
        lastMoveOffcet = wanted;
        return;
    }
    lastMoveOffcet = Lerp(*lastMoveOffcet, wanted, Time::Delta());
    Object().SetPosition(Position() + *lastMoveOffcet);
}

void CameraFlyController::Look(Vec2 mousePosition) {
    if (lastMousePosition) {
        const Vec2 offset = mousePosition - *lastMousePosition;
        // The first offset blends with itself, so turning does not ease in from zero.
        lastMouseOffcet = Lerp(lastMouseOffcet.value_or(offset), offset, lookSmoothing * Time::Delta());
        const Vec3 turn(-lastMouseOffcet->y * xSensity, lastMouseOffcet->x * ySensity, 0);
        Object().SetRotation(FromEuler(ToEuler(Object().Rotation()) + turn * Time::Delta()));
    }
    lastMousePosition = mousePosition;
}

}  // namespace Cinder
