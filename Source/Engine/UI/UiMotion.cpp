/*
 * Derives the pop-in scale, the sway and the spin afresh each frame from the real time since
 * activation, so uneven frames never add up to drift.
 */
#include "Engine/UI/UiMotion.h"

#include "Engine/UI/UiRect.h"

namespace Cinder {

void UiMotion::OnEnable() {
    startTime = Time::RealNow();
    // Applies the starting pose at once; an element that pops in starts near 0.7 of its size.
    OnFrame();
}

void UiMotion::OnFrame() {
    constexpr float popFrom = 0.7f;
    const double time = Time::RealNow() - startTime;
    const auto wave = static_cast<float>(std::sin(time / settings.Period * 2 * Pi));

    if (settings.PopSeconds > 0 || settings.Swell != 0) {
        const float popped = settings.PopSeconds > 0 ? Clamp01(static_cast<float>(time) / settings.PopSeconds) : 1;
        const float scale = Tweens::Blend(popFrom, 1.0f, Eased(Ease::OutBack, popped));
        Object().SetLocalScale(Vec3(scale * (1 + settings.Swell * wave)));
    }
    if (settings.Sway != Vec2(0)) Object().Get<UiRect>().SetOffset(settings.Sway * wave);
    if (settings.Spin != 0) {
        // Wrapped while still a double, so the angle stays precise after hours of running.
        Object().SetLocalRotation(AngleAxis(static_cast<float>(std::fmod(-time * settings.Spin, 360)), Axis::Forward));
    }
}

}  // namespace Cinder
