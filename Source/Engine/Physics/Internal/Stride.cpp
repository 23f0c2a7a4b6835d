/*
 * Moves a character's capsule through the colliders around it. The constructor gathers once what
 * the whole move could reach, and the later calls look only at that list. StepClear, Walk, Rise
 * and Fall each shift the capsule from where the last one left it, and Displacement() gives the
 * sum. Sweeps go through Advance, which aims to stop a skin's width short; yielding colliders do
 * not stop it and are only noted as touched where a walk ends.
 */
#include "Engine/Physics/Internal/Stride.h"

#include <algorithm>

#include "Engine/Physics/CharacterMover.h"

namespace Cinder {
namespace {

/// The swept capsule is thinner than the character by this much and keeps that far from everything, so that no sweep
/// starts in contact.
constexpr float skin = 0.02f;

/// A sweep that only grazes something can eat into the skin; nearer than this, the capsule backs off.
constexpr float leastGap = 0.75f * skin;

/// Sweeps are no more exact than this; a shorter advance up to an obstacle would be mere jitter.
constexpr float precision = 0.002f;
constexpr int mostDeflections = 4;

Solid Slimmed(Solid solid) {
    solid.Radius = std::max(solid.Radius - skin, skin);
    return solid;
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 AlongPlane(Vec3 vector, Vec3 normal) {
    return vector - normal * glm::dot(vector, normal);
}

}  // namespace

Stride::Stride(const CharacterMover& character, const ColliderIndex& colliders, float reach)
    : mover(character), capsule(Slimmed(character.WorldSolid())), start(Center()) {
    Bounds region = character.WorldBounds();
    region.Extents += reach + character.StepHeight;
    colliders.ForEachIn(region, Physics::AllLayers, [this](const PhysicsProxy& proxy) {
        // Its own colliders would block it. Once the list is full, further ones are ignored.
        if (&proxy.Owner.Object() != &mover.Object() && nearbyCount < nearby.size()) nearby[nearbyCount++] = &proxy;
    });
}

template <class Visitor>
void Stride::ForEachNear(const Bounds& region, Visitor visit) const {
    for (const PhysicsProxy* proxy : std::span(nearby.data(), nearbyCount)) {
        if (proxy->Shape.Geometry().Enclosure().Overlaps(region)) visit(*proxy);
    }
}

void Stride::StepClear() {
    for (int round = 0; round < mostDeflections; ++round) {
        const Vec3 before = Center();
        const Bounds enclosure = capsule.Geometry().Enclosure();
        ForEachNear({enclosure.Center, enclosure.Extents + leastGap}, [this](const PhysicsProxy& proxy) {
            const auto gap = proxy.Yields ? std::nullopt : capsule.GapFrom(proxy.Shape);
            if (!gap || gap->Width >= leastGap) return;

            // The shortest way out may lead down through the ground.
            const Vec3 way = gap->Width < 0 && gap->Direction.y < -0.7f ? Axis::Up : gap->Direction;
            // Restores the full skin: at a gap of 0.01 it moves by 0.01, sunk in by 0.03 it moves
            // by 0.05.
            capsule.MoveTo(Center() + way * (skin - gap->Width));
        });
        // Getting clear of one may push it into another, so it goes on until a round moves
        // nothing.
        if (Center() == before) return;
    }
}

void Stride::Walk(Vec3 displacement, float footing) {
    if (Normalized(displacement) == Vec3(0)) return;
    const Vec3 from = Center();
    // Measured from the ground, not from the capsule's lowest point: a bottom at 1.0, a footing of
    // 0.1 and a step height of 0.3 allow steps up to 1.4.
    const float highestStep = Bottom() + footing + mover.StepHeight;
    if (!Slide(displacement)) {
        const Vec3 slid = Center();
        capsule.MoveTo(from);
        // The climb counts only if it gets farther along the wanted way than sliding did;
        // otherwise the slide stands.
        const bool gains = Climb(displacement, highestStep) && glm::dot(Center() - slid, displacement) > 0;
        if (!gains) capsule.MoveTo(slid);
    }

    ForEachNear(capsule.Geometry().Enclosure(), [this](const PhysicsProxy& proxy) {
        if (proxy.Yields && capsule.Overlaps(proxy.Shape)) Touch(proxy.Owner);
    });
}

void Stride::Rise(float height) {
    Advance(Axis::Up * height);
}

std::optional<float> Stride::Fall(float depth) {
    Vec3 remaining = Axis::Up * -depth;
    for (int round = 0; round < mostDeflections; ++round) {
        const Vec3 goal = Center() + remaining;
        const auto hit = Advance(remaining);
        if (!hit) break;
        // On flat ground this is 0; on a slope the round end touches above its lowest point.
        if (CanStandOn(*hit)) return std::max(hit->Point.y - Bottom(), 0.0f);
        remaining = AlongPlane(goal - Center(), hit->Normal);
        if (remaining.y >= 0) break;
    }
    return std::nullopt;
}

float Stride::Bottom() const {
    return Center().y - capsule.Geometry().Extents.y - capsule.Geometry().Radius - skin;
}

std::optional<Stride::Hit> Stride::Advance(Vec3 displacement) {
    const Vec3 direction = Normalized(displacement);
    if (direction == Vec3(0)) return std::nullopt;
    const float length = glm::length(displacement);
    Bounds region = capsule.Geometry().Enclosure();
    region = {region.Center + displacement / 2.0f, region.Extents + glm::abs(displacement) / 2.0f + skin};

    std::optional<Hit> nearest;
    ForEachNear(region, [&](const PhysicsProxy& proxy) {
        auto hit = proxy.Yields ? std::nullopt : capsule.SweepInto(proxy.Shape, direction, length + skin);
        if (!hit) return;
        // Backs off until the gap at right angles to the face is a skin: by 0.02 when it meets the
        // face head-on, by 0.04 when it comes in 60 degrees off the normal. The lower limit of the
        // divisor keeps a grazing hit from taking off more than 1.
        hit->Distance -= skin / std::max(-glm::dot(direction, hit->Normal), skin);
        if (hit->Distance < (nearest ? nearest->Distance : length)) nearest = Hit{*hit, &proxy};
    });

    // A hit that leaves no more than the precision, or even less than nothing, is still returned,
    // but the capsule stays put.
    const float distance = !nearest ? length : (nearest->Distance > precision ? nearest->Distance : 0);
    capsule.MoveTo(Center() + direction * distance);
    return nearest;
}

bool Stride::Slide(Vec3 displacement) {
    Vec3 remaining = displacement;
    for (int round = 0; round < mostDeflections; ++round) {
        const Vec3 goal = Center() + remaining;
        const auto hit = Advance(remaining);
        if (!hit) return round == 0;
        Touch(hit->Proxy->Owner);
        // Flattened, so that a leaning wall turns the walk aside but never up or down.
        remaining = AlongPlane(Flat(goal - Center()), Normalized(Flat(hit->Normal)));
        // Going on would lead it backwards out of a corner.
        if (glm::dot(remaining, displacement) <= 0) break;
    }
    return false;
}

bool Stride::Climb(Vec3 displacement, float highestStep) {
    const float level = Center().y;
    Rise(mover.StepHeight);
    Slide(displacement);
    // Comes down no farther than the old level, by as much as it really rose, which a ceiling may
    // have cut short.
    const auto landing = Advance(Axis::Up * (level - Center().y));
    return !landing || (landing->Point.y <= highestStep && CanStandOn(*landing));
}

bool Stride::CanStandOn(const Hit& hit) const {
    const float leastUpward = std::cos(mover.SteepestSlope * DegreesToRadians);
    if (hit.Normal.y >= leastUpward) return true;

    // On an edge the contact's normal slants; what counts is the face just behind the edge.
    constexpr float inward = 0.02f;
    constexpr float above = 0.05f;
    const Vec3 probe = hit.Point - Normalized(Flat(hit.Normal)) * inward + Axis::Up * above;
    // The face goes on rising here, so this is a steep slope and not an edge.
    if (hit.Proxy->Shape.Geometry().Contains(probe)) return false;
    const auto face = hit.Proxy->Shape.MeetRay(probe, -Axis::Up, 2 * above);
    return face && face->Normal.y >= leastUpward;
}

void Stride::Touch(Collider& collider) {
    const auto known = Touched();
    // Each is noted once, and when the array is full, more are dropped. Those met in an abandoned
    // climb stay noted.
    if (touchedCount < touched.size() && std::find(known.begin(), known.end(), &collider) == known.end()) {
        touched[touchedCount++] = &collider;
    }
}

}  // namespace Cinder
