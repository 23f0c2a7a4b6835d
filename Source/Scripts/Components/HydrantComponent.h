#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class ParticleEffect;

/// A hydrant, which gushes while a body refills in its zone.
class HydrantComponent final : public Component {
public:
    Ref<ParticleEffect> IdleEffect;
    Ref<ParticleEffect> ActiveEffect;
};

}  // namespace Cinder
