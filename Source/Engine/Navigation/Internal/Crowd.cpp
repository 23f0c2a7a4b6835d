/*
 * Moves navigation agents over the baked surface with Detour's crowd simulation. Each step first
 * takes over what happened to the scene objects, then seats agents that have no slot, hands the
 * crowd their goals, advances it, and writes positions and headings back. A member's Placed is the
 * link between both sides: the object's distance from it shows what others did to the object since
 * the last step. The crowd refers to the surface's mesh, so it is created after the surface and
 * destroyed before it.
 */
#include "Engine/Navigation/Internal/Crowd.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Navigation/NavAgent.h"

namespace Cinder {
namespace {

constexpr int mostAgents = 128;
constexpr float widestAgent = 0.6f;
constexpr float agentHeight = 1.6f;
constexpr float lookAround = 2.5f;
constexpr float lookAhead = 9;

/// Detour's agents close in on their goal ever more slowly, and never quite get there.
constexpr float arrivalSlack = 0.05f;

/// An object that was moved further than this was not pushed, but put somewhere else.
constexpr float longestPush = 0.5f;
constexpr float slowestTurningSpeed = 0.3f;

/// The surface is only near the ground and steps abruptly at kerbs, so a walker's height follows it softly.
constexpr float heightFollowRate = 20;
constexpr float stillness = 1e-4f;

Vec3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

// Fields left out are zero, so agents use query filter 0 and obstacle avoidance profile 0, the one
// that SetGround adjusts.
dtCrowdAgentParams ParametersOf(const NavAgent& agent, bool isUnderWay) {
    // Looking out for the others is by far the dearest part, and one who stands has no use for it.
    constexpr int walking =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return {.radius = agent.Radius,
            .height = agentHeight,
            .maxAcceleration = agent.Acceleration,
            .maxSpeed = agent.Speed,
            .collisionQueryRange = lookAround,
            .pathOptimizationRange = lookAhead,
            .updateFlags = static_cast<unsigned char>(isUnderWay ? walking : 0)};
}

}  // namespace

void Crowd::SetGround(std::unique_ptr<Surface> value) {
    // Slots belong to the old crowd and must be given back while it exists. The members stay and
    // are seated on the new ground in a later step.
    for (Member& member : members) Unseat(member);
    crowd.reset();
    surface = std::move(value);
    if (!surface) return;

    crowd = std::make_unique<dtCrowd>();
    if (!crowd->init(mostAgents, widestAgent, &surface->Mesh())) throw std::bad_alloc();
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Add(NavAgent& agent) {
    members.push_back({&agent});
}

void Crowd::Remove(const NavAgent& agent) {
    // Gives the slot back first; once the entry is erased, nothing would know which slot to free.
    Reseat(agent);
    std::erase_if(members, [&](const Member& member) { return member.Agent == &agent; });
}

void Crowd::Redirect(const NavAgent& agent) {
    // Clearing the flag is enough: the next Steer sees a destination without a walk under way and
    // requests a new target.
    if (Member* member = Find(agent)) member->IsUnderWay = false;
}

void Crowd::Reseat(const NavAgent& agent) {
    if (Member* member = Find(agent)) Unseat(*member);
}

void Crowd::OnStep() {
    if (!surface) return;
    // One tile per step spreads the cost of baking, and goes on even while there are no agents.
    surface->BakeNext();
    if (members.empty()) return;

    for (Member& member : members) {
        // The order matters: FollowObject may unseat an agent that was put elsewhere, Seat then
        // finds it a new place, and Steer can send it off, all within the same step.
        if (member.Slot >= 0) FollowObject(member);
        if (member.Slot < 0) Seat(member);
        if (member.Slot >= 0) Steer(member);
    }
    crowd->update(Time::Step, nullptr);
    for (Member& member : members) {
        if (member.Slot >= 0) MoveObject(member);
    }
}

// The pointer leads into the vector, so it holds only until a member is added or removed.
Crowd::Member* Crowd::Find(const NavAgent& agent) {
    const auto found = std::find_if(members.begin(), members.end(), [&](auto& entry) { return entry.Agent == &agent; });
    return found == members.end() ? nullptr : &*found;
}

void Crowd::Unseat(Member& member) {
    if (member.Slot >= 0) crowd->removeAgent(member.Slot);
    member.Agent->velocity = Vec3(0);
    // Resets everything but the agent, so Slot is -1 again and a walk that was under way is
    // requested anew after seating.
    member = {member.Agent};
}

void Crowd::Seat(Member& member) {
    const auto spot = surface->Nearest(member.Agent->Position(), Surface::SnapDistance);
    // Too far from the surface: the agent keeps its slot of -1, and seating is tried again in the
    // next step.
    if (!spot) return;
    const dtCrowdAgentParams parameters = ParametersOf(*member.Agent, false);
    // Yields -1 when the crowd is full, which leaves the agent unseated until a later step finds
    // room.
    member.Slot = crowd->addAgent(&spot->Point.x, &parameters);
    member.Placed = spot->Point;
    member.Agent->Object().SetPosition(spot->Point);
}

void Crowd::FollowObject(Member& member) {
    // Anything that moved the object since MoveObject or Seat, physics or a script, shows up as
    // this difference.
    const Vec3 push = member.Agent->Position() - member.Placed;
    if (glm::length(push) > longestPush) {
        Unseat(member);
        return;
    }
    // The update keeps the moved point on the surface.
    dtCrowdAgent& walker = *crowd->getEditableAgent(member.Slot);
    if (glm::length(push) < stillness) return;
    // Height is left out, since MoveObject deliberately lets the object's height lag behind the
    // walker's.
    walker.npos[0] += push.x;
    walker.npos[2] += push.z;
}

void Crowd::Steer(Member& member) {
    const NavAgent& agent = *member.Agent;
    if (!agent.destination || HasArrived(member)) {
        // Not "no target", which would stop it dead and leave it deaf to pushes.
        const Vec3 rest(0);
        crowd->requestMoveVelocity(member.Slot, &rest.x);
        member.IsUnderWay = false;
    } else if (!member.IsUnderWay) {
        // Baked before the target is requested, so that the crowd's path search finds the tiles in
        // between.
        surface->BakeBetween(member.Placed, *agent.destination);
        const auto goal = surface->Nearest(*agent.destination, Surface::SnapDistance);
        // When no goal is near or the request is refused the flag stays false, and the next step
        // tries again.
        member.IsUnderWay = goal && crowd->requestMoveTarget(member.Slot, goal->Polygon, &goal->Point.x);
    }
    // Sent in each step, so changes to the agent's speed, radius or acceleration take effect while
    // it walks.
    const dtCrowdAgentParams parameters = ParametersOf(agent, member.IsUnderWay);
    crowd->updateAgentParameters(member.Slot, &parameters);
}

bool Crowd::HasArrived(const Member& member) const {
    const NavAgent& agent = *member.Agent;
    const dtCrowdAgent& walker = *crowd->getAgent(member.Slot);
    const Vec3 rest = *agent.destination - ToVector(walker.npos);
    // The distance covered while slowing to a halt, v² / 2a: at speed 2 and acceleration 4 it is
    // 0.5. Counting it in starts the braking early enough to stop at StoppingDistance.
    const float brakingDistance = glm::dot(agent.velocity, agent.velocity) / (2 * agent.Acceleration);
    const float reach = std::max(agent.StoppingDistance + brakingDistance, arrivalSlack);
    // Height is tested apart from the level distance, so that standing one floor above or below
    // the goal is no arrival.
    if (glm::length(Vec2(rest.x, rest.z)) > reach || std::abs(rest.y) > agentHeight / 2) return false;

    // Being near is not enough with a wall in between.
    constexpr float unobstructed = 1;
    float share = 0;
    Vec3 normal;
    int count = 0;
    crowd->getNavMeshQuery()->raycast(walker.corridor.getFirstPoly(), walker.corridor.getPos(), &agent.destination->x,
                                      crowd->getFilter(0), &share, &normal.x, nullptr, &count, 0);
    // The ray's share is where it left the surface. With 3 to go and a hit at 0.75, 0.75 remains,
    // which counts as arrived for a radius of 0.5. This accepts goals slightly beyond the edge,
    // which the agent could not reach.
    return share >= unobstructed || glm::length(rest) * (1 - share) < 2 * agent.Radius;
}

void Crowd::MoveObject(Member& member) {
    NavAgent& agent = *member.Agent;
    SceneObject& object = agent.Object();
    const dtCrowdAgent& walker = *crowd->getAgent(member.Slot);
    agent.velocity = ToVector(walker.vel);

    Vec3 position = ToVector(walker.npos);
    // Closes a fixed share of the height gap per step; a step of 0.02 would close 40 percent. Lerp
    // limits the share to 1, so the height does not overshoot.
    position.y = Lerp(member.Placed.y, position.y, heightFollowRate * Time::Step);
    // Smaller moves leave the object where it is, so a resting one does not tremble. Slow movement
    // is not lost, as the gap to Placed grows until it passes the limit.
    if (glm::distance(position, member.Placed) > stillness) member.Placed = position;
    object.SetPosition(member.Placed);

    const Vec3 heading(agent.velocity.x, 0, agent.velocity.z);
    // At such speeds the heading is mostly jitter, so the object keeps facing as it did.
    if (glm::length(heading) < slowestTurningSpeed) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), agent.TurnSpeed * Time::Step));
}

}  // namespace Cinder
