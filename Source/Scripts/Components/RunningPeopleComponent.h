#pragma once

#include <string>

#include "Engine/Animation/Animator.h"

namespace Cinder {

class NavAgent;

/// A person who runs out of a zone that has just opened.
class RunningPeopleComponent final : public Component {
public:
    /// The animator's switch that makes the model run.
    std::string runBoolName;
    Ref<Animator> AnimationRig;
    Ref<NavAgent> PathAgent;

    int RunBoolHash() const { return Animator::Hash(runBoolName); }
};

}  // namespace Cinder
