/*
 * Builds and starts a looping scale animation, completing the previous one first so that two do
 * not drive the same scale.
 */
#include "Scripts/Tools/Pulsation.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder::Velder {

void Pulsation::Run() {
    Stop();
    // Six swings, alternately out and back, make three throbs and end at the starting size.
    _animSequence = Sequence(*this)
                        .Append(Tweens::Scale(Object(), Vec3(_targetScale), _durationPulsation).Yoyo(swings))
                        .AppendPause(_durationDelay)
                        .Looped()
                        .InRealTime();
}

void Pulsation::OnEnable() {
    if (!_runOnEnable) return;
    Object().SetLocalScale({_defaultScale, _defaultScale, 0});
    Run();
}

}  // namespace Cinder::Velder
