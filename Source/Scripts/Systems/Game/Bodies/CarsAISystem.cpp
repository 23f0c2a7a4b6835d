/*
 * Spawns traffic on a graph of way points and moves it by position and rotation in each fixed
 * step. A car's route runs from LastTarget to CurrentTarget; Drive lets FollowRoute pick the next
 * leg, asks MustWait whether to brake, then turns and advances the car. A collision with the
 * player puts the car in freeCars, which takes it out of Drive and leaves it to physics. A routine
 * looks at those cars at intervals and gives the ones out of view a fresh route, which hands them
 * back to Drive.
 */
#include "Scripts/Systems/Game/Bodies/CarsAISystem.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/AICarComponent.h"
#include "Scripts/Components/WayCreator.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder {
namespace {

constexpr float wayPointsPerDensity = 6;
constexpr int mostDraws = 51;

// The room that a new car leaves to the ends of its road.
constexpr float startClearance = 2;
constexpr float endClearance = 2.2f;

// How near to its target a car chooses the next, taking a right turn at once, and how near it takes any other.
constexpr float choosingDistance = 1.5f;
constexpr float arrivalDistance = 0.65f;
constexpr float straightOnAngle = 1;

constexpr float standingSpeed = 0.1f;
constexpr float rayAngles[] = {-10, -5, 0, 5, 10};
constexpr float carRayLength = 1.2f;
constexpr float obstacleRayLength = 2.4f;
constexpr float rayHeight = 1;

/// Long enough for a car that is hemmed in both ways to get clear.
constexpr float pushingTime = 2;

constexpr float ramImpulse = 350;
constexpr float ramLift = 1.75f;
constexpr float ramSpin = 120;
constexpr float recoveryInterval = 15;
constexpr int screenMargin = 200;

}  // namespace

void CarsAISystem::OnInit() {
    camera = Camera::Main();
    Start(TryRecoverFreeCars());
    CreateCars();
}

void CarsAISystem::OnFixedUpdate() {
    for (auto& [car, route] : carsTargets) {
        if (!IsKnockedOff(*car)) Drive(*car, route);
    }
}

bool CarsAISystem::IsKnockedOff(const AICarComponent& car) const {
    return std::find(freeCars.begin(), freeCars.end(), &car) != freeCars.end();
}

void CarsAISystem::CreateCars() {
    // Sees only the cars placed so far, so each must be in carsTargets before the next route is
    // drawn.
    const auto isUnused = [this](const WayPoint& point) {
        return std::ranges::none_of(carsTargets, [&](const auto& entry) { return entry.Route.LastTarget == &point; });
    };
    const auto wayPoints = static_cast<float>(wayCreator->WayPoints.size());
    // For example, 48 way points at a density of 0.5 give 0.5 * 48 / 6 = 4 cars.
    for (int left = RoundToEven(trafficDensity * (wayPoints / wayPointsPerDensity)); left > 0; --left) {
        const MoveData route = DrawRoute(isUnused);
        const Vec3 road = route.CurrentTarget->Position - route.LastTarget->Position;
        const float along = Random().Float(startClearance, glm::length(road) - endClearance);
        AICarComponent& car = Random()
                                  .Pick(carTemplates)
                                  .Spawn({.Position = InLane(*route.LastTarget, route) + Normalized(road) * along,
                                          .Rotation = LookRotation(road)});
        carsTargets.push_back({car, route});
        car.OnPlayerCollision.Add(this, &CarsAISystem::OnPlayerCollision);
    }
}

void CarsAISystem::Drive(AICarComponent& car, MoveData& route) {
    // Read before FollowRoute, which may move the route on: this step still steers for the old
    // target, and the next step takes up the new one.
    const Vec3 target = GetRealTargetPosition(route);
    FollowRoute(car, route);
    const bool waits = MustWait(car, route);
    car.CurrentSpeed =
        Lerp(car.CurrentSpeed, waits ? 0 : car.MaxSpeed, Time::Step * (waits ? deccelerateSpeed : accelerateSpeed));

    SceneObject& object = car.Object();
    const float distance = Time::Step * car.CurrentSpeed;
    // The turn is bounded by the distance driven, so a standing car does not swing round: 0.1
    // units allow 0.1 * 56 = 5.6 degrees.
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(target - object.Position()), distance * turnRate));
    object.SetPosition(object.Position() + object.Forward() * distance);
}

// Picks the next target once for each leg, within 1.5 units of the current one. A right turn is
// then taken at once, as the new lane lies on the car's own side; straight on or left waits until
// the car is within 0.65.
void CarsAISystem::FollowRoute(const AICarComponent& car, MoveData& route) {
    const Vec3 target = GetRealTargetPosition(route);
    const float distance = glm::distance(car.Position(), target);
    if (distance >= choosingDistance) return;

    if (route.NextTarget == nullptr) {
        route.NextTarget = GetNextRandomPoint(route);
        CalculateNextTargetPlacement(route);
    }
    if (distance <= arrivalDistance || route.NextTargetOnRight.value_or(false) || CanOnlyCircle(car, target)) {
        ChangeTarget(route, route.NextTarget);
    }
}

bool CarsAISystem::CanOnlyCircle(const AICarComponent& car, Vec3 target) {
    // A car that turns back right at a way point has its new target in the middle of its tightest turn.
    constexpr float turningRadius = RadiansToDegrees / turnRate;
    const Vec3 offset = target - car.Position();
    const Vec3 right = car.Object().Right();
    // The centre of the tightest circle on the target's side; its radius is 57.3 / 56, about 1.02
    // units. A target nearer to this centre than 1.02 - 0.65 = 0.37 stays out of arrival distance
    // all the way round, so the car would circle it without end.
    const Vec3 pivot = right * (glm::dot(offset, right) < 0 ? -turningRadius : turningRadius);
    return glm::distance(offset, pivot) < turningRadius - arrivalDistance;
}

// Tells whether to brake in this step, and turns the car back when it is stuck. Two cars standing
// nose to nose would wait for each other forever, so one that finds the other already marked
// Car_In_Front turns round. A car with Patience also gives up once it has waited that long.
bool CarsAISystem::MustWait(AICarComponent& car, MoveData& route) {
    const AICarComponent* other = nullptr;
    route.PushingTime = std::max(route.PushingTime - Time::Step, 0.0f);
    if (route.PushingTime > 0 || !CheckObstacleInFront(car, route, other)) {
        car.CarState = CarState::Moving;
        route.WaitingTime = 0;
        return false;
    }

    bool blockEachOther = false;
    if (other == nullptr) {
        car.CarState = CarState::People_In_Front;
    } else if (other->CurrentSpeed < standingSpeed) {
        car.CarState = CarState::Car_In_Front;
        blockEachOther = other->CarState == CarState::Car_In_Front;
    }

    route.WaitingTime += Time::Step;
    const bool givesUp = car.Patience && route.WaitingTime > *car.Patience;
    if (!blockEachOther && !givesUp) return true;

    // Swaps the ends of the route, so the second check looks the other way. If that is blocked
    // too, a car out of patience ignores obstacles from the next step until its pushing time runs
    // out.
    ChangeTarget(route, route.LastTarget);
    if (!CheckObstacleInFront(car, route, other)) {
        car.CarState = CarState::Moving;
    } else if (givesUp) {
        route.PushingTime = pushingTime;
    }
    return true;
}

// Casts five rays spread up to 10 degrees to either side of the line to the current target, not of
// the car's heading, so a changed route counts at once. otherCar is set only when another car
// blocks the way; for any other obstacle it is null, which MustWait takes for people.
bool CarsAISystem::CheckObstacleInFront(const AICarComponent& carComponent, const MoveData& route,
                                        const AICarComponent*& otherCar) {
    using namespace PhysicsLayers;
    const Vec3 origin = carComponent.Position() + Axis::Up * rayHeight;
    const Vec3 ahead = route.CurrentTarget->Position - carComponent.Position();
    for (const float angle : rayAngles) {
        const Vec3 direction = AngleAxis(angle, Axis::Up) * ahead;
        const auto hit = Physics::CastRay(origin, direction, carRayLength, MaskOf(Traffic));
        otherCar = hit ? hit->Collider->Object().FindAbove<AICarComponent>() : nullptr;
        if (otherCar != nullptr && otherCar != &carComponent) return true;

        otherCar = nullptr;
        if (Physics::CastRay(origin, direction, obstacleRayLength, MaskOf(TrafficObstacle))) return true;
    }
    return false;
}

void CarsAISystem::OnPlayerCollision(AICarComponent& aICar, const SceneObject& fireCar) {
    // Further contacts with a car that is already flying must not add a second impulse.
    if (IsKnockedOff(aICar)) return;
    freeCars.emplace_back(aICar);
    DynamicBody& body = *aICar.PhysicsBody;
    // Must come before the impulse, which a kinematic body would ignore.
    body.SetKinematic(false);
    body.AddImpulse((Normalized(aICar.Position() - fireCar.Position()) + Axis::Up * ramLift) * ramImpulse);
    body.SetAngularVelocity(aICar.Object().Right() * ramSpin);
}

Routine CarsAISystem::TryRecoverFreeCars() {
    for (;;) {
        co_await Seconds(recoveryInterval);
        for (auto& [car, route] : carsTargets) {
            // A car still in view is left where it is and looked at again in the next round.
            if (IsKnockedOff(*car) && !IsOnScreen(car->Position())) Recover(*car, route);
        }
    }
}

void CarsAISystem::Recover(AICarComponent& car, MoveData& route) {
    car.PhysicsBody->SetKinematic(true);
    // Replacing the whole route also clears the old waiting and pushing times.
    route = DrawRoute([this](const WayPoint& point) { return !IsOnScreen(point.Position); });
    car.Object().SetPosition(InLane(*route.LastTarget, route));
    std::erase(freeCars, &car);
}

Vec3 CarsAISystem::GetCurrentRigth(const MoveData& moveData) {
    return AngleAxis(90, Axis::Up) * Normalized(moveData.CurrentTarget->Position - moveData.LastTarget->Position);
}

Vec3 CarsAISystem::InLane(const WayPoint& point, const MoveData& route) {
    return point.Position + GetCurrentRigth(route) * RoadSideOffcet;
}

Vec3 CarsAISystem::GetRealTargetPosition(const MoveData& moveData) {
    return InLane(*moveData.CurrentTarget, moveData);
}

const WayPoint* CarsAISystem::GetNextRandomPoint(const MoveData& wayPointsData) {
    const auto& neighbours = wayPointsData.CurrentTarget->NeighboringWayPoints;
    if (neighbours.size() == 1) return neighbours.front();
    const int drawn = Random().Int(0, static_cast<int>(neighbours.size()));
    if (neighbours.at(drawn) != wayPointsData.LastTarget) return neighbours[drawn];
    // With three neighbours and the last target at index 1, draws of 0 and 1 both give index 0,
    // and 2 gives index 2. The car thus turns back only at a dead end.
    return neighbours[drawn == 0 ? 1 : drawn - 1];
}

void CarsAISystem::CalculateNextTargetPlacement(MoveData& moveData) {
    if (moveData.NextTarget == nullptr) throw NullReferenceError("NextTarget cannot be null");
    const Vec3 corner = moveData.CurrentTarget->Position;
    const float turn =
        SignedAngle(corner - moveData.LastTarget->Position, moveData.NextTarget->Position - corner, Axis::Up);
    // Positive is to the right: a bend of 90 degrees gives true, while straight on or left gives
    // false. The degree of slack keeps a nearly straight road from counting as a right turn.
    moveData.NextTargetOnRight = turn > straightOnAngle;
}

// The pointer is passed by value, so a caller may hand in the route's own LastTarget: A to B
// becomes B to A. The right-hand side flips with it, which moves the target into the opposite
// lane.
void CarsAISystem::ChangeTarget(MoveData& moveData, const WayPoint* newTarget) {
    moveData.LastTarget = std::exchange(moveData.CurrentTarget, newTarget);

    // Also when the car turns back: the next target was a neighbour of the old one.
    moveData.NextTarget = nullptr;
    moveData.NextTargetOnRight.reset();
}

const WayPoint* CarsAISystem::GetRandomWayPoint() const {
    // Routes keep this address into the list, so the list must not be resized while cars are
    // driving.
    return &Random().Pick(wayCreator->WayPoints);
}

CarsAISystem::MoveData CarsAISystem::DrawRoute(const std::function<bool(const WayPoint&)>& suits) const {
    const WayPoint* start = GetRandomWayPoint();
    // The cap of 51 draws ends the loop when no way point suits, so callers must cope with a start
    // that does not.
    for (int draws = 1; draws < mostDraws && !suits(*start); ++draws) start = GetRandomWayPoint();
    return {.CurrentTarget = Random().Pick(start->NeighboringWayPoints), .LastTarget = start};
}

bool CarsAISystem::IsOnScreen(Vec3 point) const {
    return MathExtensions::WorldPointInScreenBounds(point, *camera, screenMargin);
}

}  // namespace Cinder
