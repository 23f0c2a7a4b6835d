#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class AICarComponent;
class Camera;
class WayCreator;
struct WayPoint;

/// The traffic. Cars keep to the right of the road graph, wait for what is in their way, fly off when the fire engine
/// rams them, and are put back on the road out of sight.
class CarsAISystem final : public Tornel::GameSystem {
public:
    /// A car's route.
    struct MoveData {
        const WayPoint* CurrentTarget = nullptr;
        const WayPoint* LastTarget = nullptr;

        /// Chosen as the car nears its current target.
        const WayPoint* NextTarget = nullptr;
        std::optional<bool> NextTargetOnRight;

        /// How long it has been held up, and for how much longer it pushes on regardless.
        float WaitingTime = 0;
        float PushingTime = 0;
    };

    struct CarTarget {
        Ref<AICarComponent> Car;
        MoveData Route;
    };

    static constexpr float RoadSideOffcet = 0.48f;

    Ref<WayCreator> wayCreator;

    /// Cars for every six way points.
    float trafficDensity = 1;
    std::vector<Template<AICarComponent>> carTemplates;

    void OnInit() override;
    void OnFixedUpdate() override;

    const std::vector<CarTarget>& CarsTargets() const { return carsTargets; }
    bool IsKnockedOff(const AICarComponent& car) const;

private:
    static constexpr float accelerateSpeed = 1.5f;
    static constexpr float deccelerateSpeed = 10;
    static constexpr float rotateSpeed = 0.8f;

    /// The degrees that a car turns at most for each unit it drives.
    static constexpr float turnRate = rotateSpeed * 70;

    void CreateCars();
    Routine TryRecoverFreeCars();
    void Recover(AICarComponent& car, MoveData& route);
    void OnPlayerCollision(AICarComponent& aICar, const SceneObject& fireCar);

    static void Drive(AICarComponent& car, MoveData& route);
    static void FollowRoute(const AICarComponent& car, MoveData& route);
    static bool CanOnlyCircle(const AICarComponent& car, Vec3 target);
    static bool MustWait(AICarComponent& car, MoveData& route);
    static bool CheckObstacleInFront(const AICarComponent& carComponent, const MoveData& route,
                                     const AICarComponent*& otherCar);

    static Vec3 GetCurrentRigth(const MoveData& moveData);
    static Vec3 InLane(const WayPoint& point, const MoveData& route);
    static Vec3 GetRealTargetPosition(const MoveData& moveData);
    static const WayPoint* GetNextRandomPoint(const MoveData& wayPointsData);
    static void CalculateNextTargetPlacement(MoveData& moveData);
    static void ChangeTarget(MoveData& moveData, const WayPoint* newTarget);
    const WayPoint* GetRandomWayPoint() const;

    /// A route from a random way point that suits, or from the last that was tried.
    MoveData DrawRoute(const std::function<bool(const WayPoint&)>& suits) const;
    bool IsOnScreen(Vec3 point) const;

    std::vector<CarTarget> carsTargets;
    std::vector<Ref<AICarComponent>> freeCars;  // knocked off the road
    Ref<Camera> camera;
};

}  // namespace Cinder
