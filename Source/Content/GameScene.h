#pragma once

namespace Cinder {

/// Fills the current scene with the city, its people, the screens and the systems, all wired to each other.
void BuildGameScene();

}  // namespace Cinder
