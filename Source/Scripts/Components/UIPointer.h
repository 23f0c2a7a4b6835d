#pragma once

#include <vector>
#include "Engine/UI/Image.h"

namespace Cinder {

class Camera;

/// An arrow near the edge of the screen, with an icon of what it points at.
class UIPointer final : public Component {
public:
    /// Stands at the screen's centre and is turned toward the target.
    Ref<UiRect> PointerParent;

    /// The arrow and its icon, both on the turned part's up axis.
    Ref<UiRect> Pointer;
    Ref<UiRect> PointerImage;

    /// Faded together.
    std::vector<Ref<Image>> Images;
    std::vector<Ref<SceneObject>> AdditionalElements;

    /// Puts the arrow and its icon so far from the screen's centre, and stands the icon upright. Call it after turning.
    void PlaceAt(float distance);

    /// Turns it toward a target as seen from the body, on an ellipse that is the same for every shape of screen.
    void PointOnFixedOrbit(Vec3 body, Vec3 target, const Camera& camera);

    /// Starts a fade in or out, without stopping an earlier one.
    void Fade(bool visible);
};

}  // namespace Cinder
