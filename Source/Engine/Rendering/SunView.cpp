#include "Engine/Rendering/SunView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Rendering/Daylight.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

/// Where on the ground, in x and z, the shadow of a point at height 1 falls from below it.
constexpr Vec2 slide{-Daylight::ToSun.x / Daylight::ToSun.y, -Daylight::ToSun.z / Daylight::ToSun.y};
static_assert(slide.x > 0 && slide.y > 0);

/// A texel is the shadow of this much height, corner to corner. It sets how soft shadows are.
constexpr float finestStep = 0.062f;
constexpr float coarsening = 1.25f;
constexpr int coarsest = 16;

constexpr float lowestDepth = -4;
constexpr float highestCaster = 40;

/// Shadows are kept for what is seen up to this height and this distance.
constexpr float highestReceiver = 8;
constexpr float farthestReceiver = 120;

/// Texels kept on each side of the view, so that the window seldom moves.
constexpr int margin = 32;

Vec2 OnGround(Vec3 point) {
    return Vec2(point.x, point.z) + slide * point.y;
}

Vec3 PointAtHeight(Vec3 origin, Vec3 ray, float height) {
    const float drop = std::max(origin.y - height, 0.0f);
    return origin + ray * std::min(drop / std::max(-ray.y, DirectionEpsilon), farthestReceiver);
}

}  // namespace

void SunView::Fit(const View& view) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (size_t i = 0; i < view.Rays.size(); ++i) {
        for (const float height : {0.0f, highestReceiver}) {
            const Vec2 point = OnGround(PointAtHeight(view.Corners[i], view.Rays[i], height));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }

    const int before = coarseness;
    const auto share = [&] {
        const glm::ivec2 size = AreaBetween(low, high).Size();
        return static_cast<float>(std::max(size.x, size.y)) / (MapSize - 2 * margin);
    };
    constexpr float roomToRefine = 0.95f / coarsening;  // short of the limit, or the two loops would take turns
    while (coarseness > 0 && share() < roomToRefine) --coarseness;
    while (coarseness < coarsest && share() > 1) ++coarseness;

    const TexelArea needed = AreaBetween(low, high);
    for (int axis = 0; axis < 2; ++axis) {
        if (coarseness == before && window.Min[axis] <= needed.Min[axis] && needed.Max[axis] <= window.Max[axis])
            continue;
        window.Min[axis] = needed.Min[axis] - margin;
        window.Max[axis] = std::min(needed.Max[axis] + margin, window.Min[axis] + MapSize);
    }
}

Vec2 SunView::TexelSize() const {
    return slide * finestStep * std::pow(coarsening, static_cast<float>(coarseness));
}

TexelArea SunView::ShadowOf(const Bounds& box) const {
    return AreaBetween(OnGround(box.Min()), OnGround(box.Max()));
}

Mat4 SunView::ProjectionOf(const TexelArea& area) const {
    const Mat4 toGround({1, 0, 0, 0}, {slide, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
    const Vec2 low = Vec2(area.Min) * TexelSize();
    const Vec2 high = Vec2(area.Max) * TexelSize();
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, -highestCaster, -lowestDepth) * toGround;
}

TexelArea SunView::AreaBetween(Vec2 low, Vec2 high) const {
    const Vec2 from = glm::floor(low / TexelSize()) - 1.0f;
    const Vec2 to = glm::ceil(high / TexelSize()) + 1.0f;
    return {{RoundToEven(from.x), RoundToEven(from.y)}, {RoundToEven(to.x), RoundToEven(to.y)}};
}

}  // namespace Cinder
