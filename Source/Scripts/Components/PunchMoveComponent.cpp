/*
 * Shakes its object over and over once started: each sequence is a shake and a pause, and its
 * completion begins the next.
 */
#include "Scripts/Components/PunchMoveComponent.h"

namespace Cinder {

void PunchMoveComponent::StartPunch() {
    const ShakeSettings shake{
        .Duration = punchDuration, .Strength = punchStrength, .Vibrations = punchVibrato, .Randomness = punchRandom};
    Sequence(*this).Append(Tweens::Shake(Object(), shake)).AppendPause(punchPause).OnComplete([this] { StartPunch(); });
}

}  // namespace Cinder
