#pragma once

#include <functional>
#include <vector>

namespace Cinder {

inline constexpr int LoadingSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

/// The builders of the shipped scenes, by index.
std::vector<std::function<void()>> ShippedScenes();

}  // namespace Cinder
