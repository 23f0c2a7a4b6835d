#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"

namespace Cinder {

class Animator;
class ParticleEffect;

/// A person trapped by fire.
class SavedPeopleComponent final : public Component {
public:
    std::string RunTriggerName;

    /// One of them is fired when the person is safe.
    std::vector<std::string> RandomIdleTriggresNames;

    /// One of them plays over the person who is freed.
    std::vector<Template<ParticleEffect>> Emojies;
    Ref<Animator> AnimationRig;
};

}  // namespace Cinder
