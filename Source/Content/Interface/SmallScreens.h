#pragma once

namespace Cinder {

/// Adds the thanks window, the notice of an ad break and the waiting screen to the current scene, all closed.
void BuildSmallScreens();

}  // namespace Cinder
