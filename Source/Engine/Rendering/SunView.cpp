#include "Engine/Rendering/SunView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Rendering/Daylight.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

/// Shadows fall on what lies between the ground and this height, and no farther from the camera than that.
constexpr float highestReceiver = 6;
constexpr float farthestReceiver = 120;

/// How far toward the sun from the receivers a caster may stand.
constexpr float casterReach = 25;

/// The size is this much more than is needed when it is chosen, and is kept until it is too small or twice as much.
constexpr float headroom = 1.1f;

Vec3 PointAtHeight(Vec3 origin, Vec3 ray, float height) {
    const float drop = std::max(origin.y - height, 0.0f);
    return origin + ray * std::min(drop / std::max(-ray.y, DirectionEpsilon), farthestReceiver);
}

}  // namespace

void SunView::Fit(const View& view) {
    const Quat toSunSpace = glm::conjugate(LookRotation(-Daylight::ToSun, Axis::Forward));
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (size_t i = 0; i < view.Rays.size(); ++i) {
        for (const float height : {0.0f, highestReceiver}) {
            const Vec3 point = toSunSpace * PointAtHeight(view.Corners[i], view.Rays[i], height);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    for (int axis = 0; axis < 2; ++axis) {
        const float needed = std::max(max[axis] - min[axis], 1.0f);
        if (size[axis] < needed || size[axis] > needed * headroom * headroom) size[axis] = needed * headroom;
    }
    const Vec2 texel = size / texels;
    const Vec2 low = glm::floor((Vec2(min + max) - size) * 0.5f / texel) * texel;
    viewProjection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, min.z - casterReach, max.z + 1) *
                     glm::mat4_cast(toSunSpace);
    volume = Frustum(viewProjection);
}

}  // namespace Cinder
