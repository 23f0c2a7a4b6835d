#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Rendering/Frustum.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Looks along its object's forward axis and fills the canvas.
class Camera : public Component {
public:
    /// The first live camera of the scene, if any.
    static Camera* FindMain();

    /// The same, or one that has yet to come to life, so that creation callbacks may ask in any order.
    /// Throws NullReferenceError if there is none.
    static Camera& Main();

    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;

    /// Half the height of an orthographic view, in world units.
    float OrthographicSize = 5;
    float NearPlane = 1;
    float FarPlane = 150;

    /// In canvas units.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// x and y in canvas units from the bottom left; z is the depth in front of the camera, negative behind it.
    /// A point beside or behind the camera lands far off the screen, on the side where it lies.
    Vec3 WorldToScreen(Vec3 point) const;

    /// The point that WorldToScreen puts there.
    Vec3 ScreenToWorld(Vec3 screenPoint) const;

    Mat4 ViewProjection() const;
    Frustum View() const { return Frustum(ViewProjection()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half of what the view spans at that depth.
    Vec2 HalfSpan(float depth) const;
};

}  // namespace Cinder
