#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Each is white, upright and fills its square. A flame's tip and a droplet's tail point up; a puff is a lumpy cloud,
/// a star has five points and a spark four thin ones; a smile has dark eyes and mouth.
enum class BillboardShape : uint8_t { SoftDisc, Disc, Puff, Flame, Droplet, Star, Spark, Heart, Smile, Ring, Square };

/// A small unlit picture in the world that faces the camera.
struct Billboard {
    Vec3 Position;
    Vec2 Size{1};    ///< Its whole width and height.
    float Roll = 0;  ///< Degrees, clockwise.
    Cinder::Color Color{1};
    float Glow = 0;  ///< At 0 it covers what is behind it, at 1 it only adds light.
    BillboardShape Shape = BillboardShape::SoftDisc;

    /// If not zero, it takes the place of the roll: the picture's top points this way as seen from the camera.
    Vec3 Direction;
    bool LiesFlat = false;  ///< Faces up instead, like a ripple on the ground.
};

/// A component that shows billboards while it is live. Sources are drawn far to near, all in one call.
/// A subclass that overrides OnEnable or OnDisable calls these as well.
class BillboardSource : public Component {
public:
    /// Holds all of its billboards; a source whose bounds are out of view is not asked for them.
    virtual Bounds WorldBounds() const = 0;

    /// Adds its billboards to the end of the list; later ones cover earlier ones. Never called without a window.
    virtual void AppendBillboards(std::vector<Billboard>& billboards) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Cinder
