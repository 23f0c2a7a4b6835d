/*
 * Shows objects that move in physics steps at a blend of their last two local poses. BeginSteps
 * puts back the pose that the last step left, BeforeStep notes where a step starts, and EndSteps
 * reads where it ended and shows the blend. The order matters: BeginSteps detects a pose set by
 * frame code by comparing it with the one EndSteps showed.
 */
#include "Engine/Scene/StepSmoother.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"

namespace Cinder {
namespace {

Pose LocalPose(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

void SetLocalPose(SceneObject& object, const Pose& pose) {
    object.SetLocalPosition(pose.Position);
    object.SetLocalRotation(pose.Rotation);
}

}  // namespace

void StepSmoother::Add(SceneObject& object) {
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.Object == &object; }))
        return;
    const Pose pose = LocalPose(object);
    entries.push_back({object, pose, pose, pose});
}

void StepSmoother::BeginSteps() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.Object; });
    for (Entry& entry : entries) {
        const Pose now = LocalPose(*entry.Object);
        // A changed part replaces both ends of the blend, so the object does not slide there from
        // its old place.
        if (now.Position != entry.Shown.Position) entry.Previous.Position = entry.Stepped.Position = now.Position;
        if (now.Rotation != entry.Shown.Rotation) entry.Previous.Rotation = entry.Stepped.Rotation = now.Rotation;
        SetLocalPose(*entry.Object, entry.Stepped);
    }
}

void StepSmoother::BeforeStep() {
    // Overwritten by each step, so after several steps in a frame only the last one is blended.
    for (Entry& entry : entries) entry.Previous = LocalPose(*entry.Object);
}

void StepSmoother::EndSteps(float share) {
    for (Entry& entry : entries) {
        entry.Stepped = LocalPose(*entry.Object);
        entry.Shown = {Lerp(entry.Previous.Position, entry.Stepped.Position, share),
                       Lerp(entry.Previous.Rotation, entry.Stepped.Rotation, share)};
        SetLocalPose(*entry.Object, entry.Shown);
    }
}

}  // namespace Cinder
