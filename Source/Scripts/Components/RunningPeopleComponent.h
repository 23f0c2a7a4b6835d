#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Cinder {

class Animator;
class NavAgent;

/// A person who runs out of a zone that has just opened.
class RunningPeopleComponent final : public Component {
public:
    /// The animator's switch that makes the model run.
    std::string runBoolName;
    Ref<Animator> AnimationRig;
    Ref<NavAgent> PathAgent;
};

}  // namespace Cinder
