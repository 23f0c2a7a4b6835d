#pragma once

#include <memory>

#include "Scripts/Components/Player.h"

namespace Cinder {

class Animator;
class AnimatorProperties;
class CharacterMover;
class Collider;

/// The firefighter on foot, who nudges aside any helper in the way.
class RunningPlayer : public Player {
public:
    RunningPlayer() { CurrentControl = Cinder::CurrentControl::Running_Player; }

    Ref<Animator> AnimationRig;
    Ref<CharacterMover> WalkController;
    std::shared_ptr<const Cinder::AnimatorProperties> AnimatorProperties;

    Vec3 Velocity() const override;
    void SetPosition(Vec3 position) override;

    void OnCreate() override;

private:
    void BumpHelper(Collider& touched);
};

}  // namespace Cinder
