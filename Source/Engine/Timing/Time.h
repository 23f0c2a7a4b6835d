#pragma once

#include <cstdint>

/// The frame's clocks, in seconds. Game time follows the time scale; real time does not. Neither runs while the
/// application is paused.
namespace Cinder::Time {

/// The length of a physics step.
inline constexpr float Step = 1.0f / 60;

/// A longer frame counts as this long.
inline constexpr float LongestFrame = 0.25f;

/// The game time that this frame covers. Step callbacks use Step instead.
float Delta();
float RealDelta();

/// Game time since the application started.
double Now();
double RealNow();

/// The number of the current frame; 0 before the first.
uint64_t Frame();

/// A scale of 0 stops the physics steps and whatever runs on game time, from the next frame on.
float Scale();
void SetScale(float scale);

/// Called by the scene as a frame begins.
void BeginFrame(float realSeconds);

}  // namespace Cinder::Time
