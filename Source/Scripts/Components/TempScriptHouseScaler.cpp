/*
 * Switches the house between nothing and full size on the space key, growing it over time but
 * shrinking it at once.
 */
#include "Scripts/Components/TempScriptHouseScaler.h"

#include "Engine/Scene/Scene.h"

namespace Cinder {

void TempScriptHouseScaler::OnFrame() {
    if (Scene::Current().Keys.WasReleased(Key::Space)) ChangeScale();
}

void TempScriptHouseScaler::ChangeScale() {
    if (!scaleIsZero) return Shrink();
    Sequence(*this).Append(Tweens::Scale(Object(), Vec3(1), growDuration).With(scalingCurve)).OnComplete([this] {
        // The flag changes only when the growth is finished; until then the house still counts as
        // shrunk.
        scaleIsZero = false;
    });
}

void TempScriptHouseScaler::Shrink() {
    Object().SetLocalScale(Vec3(0));
    scaleIsZero = true;
}

}  // namespace Cinder
