#pragma once

#include <cstdint>

/// The physics layers that the rules tell apart. The ground and everything else lies on layer 0.
namespace Cinder::PhysicsLayers {

/// Stops every jet.
inline constexpr int Wall = 7;

/// Stops only the jets of the vehicles.
inline constexpr int VehicleJetBlocker = 8;
inline constexpr int Traffic = 9;

/// What the traffic waits for.
inline constexpr int TrafficObstacle = 10;

constexpr uint32_t MaskOf(int layer) {
    return uint32_t{1} << layer;
}

inline constexpr uint32_t RunnerJetMask = MaskOf(Wall);
inline constexpr uint32_t VehicleJetMask = MaskOf(Wall) | MaskOf(VehicleJetBlocker);

}  // namespace Cinder::PhysicsLayers
