/*
 * Spreads points at random over a rectangle, and varies props with random streams seeded by their
 * place.
 */
#include "Content/City/Scatter.h"

#include <algorithm>
#include <limits>

#include "Content/City/CityPlan.h"

namespace Cinder {

std::vector<Vec2> Scatter(const Rect& area, int count, RandomStream& random) {
    constexpr int candidates = 6;  // of which the one with most room is taken
    std::vector<Vec2> points;
    while (std::ssize(points) < count) {
        Vec2 best;
        float bestRoom = -1;
        for (int i = 0; i < candidates; ++i) {
            const Vec2 candidate{random.Float(area.Min.x, area.Max.x), random.Float(area.Min.y, area.Max.y)};
            float room = std::numeric_limits<float>::max();
            for (const Vec2& point : points) room = std::min(room, glm::distance(point, candidate));
            // The first point has no neighbours, so its candidates tie and the first of them is
            // kept.
            if (room <= bestRoom) continue;
            best = candidate;
            bestRoom = room;
        }
        points.push_back(best);
    }
    return points;
}

RandomStream RandomAt(Vec2 place) {
    constexpr float grain = 100;
    // Hundredths, wrapped to 32 bits: -1 becomes -100 and then 4294967196, so a negative
    // coordinate stays within its own half of the seed.
    const auto bits = [](float value) { return uint64_t{static_cast<uint32_t>(RoundToEven(value * grain))}; };
    return RandomStream(bits(place.x) << 32 | bits(place.y));
}

void Vary(PropPlan& prop) {
    constexpr float sizeSpread = 0.16f;
    RandomStream random = RandomAt(PlanOf(prop.Position));
    prop.Turn += random.Float(0, 360);
    prop.Scale *= random.Float(1 - sizeSpread, 1 + sizeSpread);
}

}  // namespace Cinder
