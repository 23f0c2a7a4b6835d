#pragma once

#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"

namespace Cinder {

class SceneObject;

/// A preset of the follow camera.
class ICameraFollowProperties : public Tracked {
public:
    virtual ~ICameraFollowProperties() = default;

    virtual Ref<SceneObject> Target() const = 0;

    /// Followed when there is no target.
    virtual std::optional<Vec3> TargetPosition() const = 0;

    /// Where the camera stands, and what it looks at, from the followed point.
    virtual Vec3 RelativeOffcet() const = 0;
    virtual Vec3 CameraLookOffcet() const = 0;

    /// The camera sets off slowly when it is given this preset.
    virtual bool SlowDownTranslation() const = 0;
};

class CameraFollowProperties final : public ICameraFollowProperties {
public:
    Vec3 _relativeOffcet;
    Vec3 _cameraLookOffcet;

    Ref<SceneObject> Target() const override { return target; }
    std::optional<Vec3> TargetPosition() const override { return targetPosition; }
    Vec3 RelativeOffcet() const override { return _relativeOffcet; }
    Vec3 CameraLookOffcet() const override { return _cameraLookOffcet; }
    bool SlowDownTranslation() const override { return slowDownTranslation; }

    void SetTarget(Ref<SceneObject> value) { target = value; }
    void SetTargetPosition(const std::optional<Vec3>& value) { targetPosition = value; }
    void SetSlowDownTranslation(bool value) { slowDownTranslation = value; }

private:
    Ref<SceneObject> target;
    std::optional<Vec3> targetPosition;
    bool slowDownTranslation = false;
};

}  // namespace Cinder
