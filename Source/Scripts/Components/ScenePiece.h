#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Marks a piece of the city's scenery: what is drawn below it hides as one while it stands between the camera and the
/// body that the player steers. A piece inside another belongs to the outer one, as a prop does to its roof part.
class ScenePiece final : public Component {};

}  // namespace Cinder
