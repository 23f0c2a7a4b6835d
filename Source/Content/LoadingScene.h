#pragma once

namespace Cinder {

/// Fills the current scene with the title picture, which gives way to the game scene after a second.
void BuildLoadingScene();

}  // namespace Cinder
