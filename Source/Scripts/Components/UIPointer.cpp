/*
 * Turns the pointer's parent toward a target, then slides the arrow and its icon along the turned
 * axis to a distance that depends on the angle.
 */
#include "Scripts/Components/UIPointer.h"

#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

void UIPointer::PlaceAt(float distance) {
    const Vec3 place(Pointer->Object().LocalPosition().x, distance, 0);
    Pointer->Object().SetLocalPosition(place);
    PointerImage->Object().SetLocalPosition(place);
    // The icon's own rotation is reset, so that it does not take on the parent's turn.
    PointerImage->Object().SetRotation(Quat());
}

void UIPointer::PointOnFixedOrbit(Vec3 body, Vec3 target, const Camera& camera) {
    constexpr Vec2 halfAxes{0.7f * 540, 0.7f * 960};
    SceneObject& turned = PointerParent->Object();
    turned.SetRotation(TransformExtensions::GetScreenRotationFromGlobalDirection(body, target, camera));
    const float angle = ToEuler(turned.LocalRotation()).z * DegreesToRadians;
    // Straight up or down gives 672, sideways 378, and 45 degrees about 545.
    PlaceAt(glm::length(halfAxes * Vec2(std::sin(angle), std::cos(angle))));
}

void UIPointer::Fade(bool visible) {
    constexpr float fadeSeconds = 1;
    for (const Ref<Image>& image : Images) image->FadeTo(visible ? 1 : 0, fadeSeconds);
}

}  // namespace Cinder
