#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Shakes its object again and again, with a pause in between.
class PunchMoveComponent : public Component {
public:
    float punchStrength = 0.1f;
    float punchDuration = 0.5f;
    int punchVibrato = 10;
    float punchRandom = 90;
    float punchPause = 1;

    void OnCreate() override { StartPunch(); }

private:
    void StartPunch();
};

}  // namespace Cinder
