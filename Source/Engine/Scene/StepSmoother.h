#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"

namespace Cinder {

class SceneObject;

/// Hides the physics steps from the eye. Outside the steps its objects stand between their last two stepped poses;
/// a pose that frame code gives one of them is taken as it is.
class StepSmoother {
public:
    void Add(SceneObject& object);

    /// Puts back the stepped poses.
    void BeginSteps();
    void BeforeStep();

    /// `share` is how far the frame's time lies into the last step.
    void EndSteps(float share);

private:
    struct Entry {
        Ref<SceneObject> Object;
        Pose Previous;
        Pose Stepped;
        Pose Shown;
    };

    std::vector<Entry> entries;
};

}  // namespace Cinder
