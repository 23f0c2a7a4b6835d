#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Rendering/Mesh.h"

namespace Cinder {

/// One flat-shaded solid or sheet, of which models are made; docs/models.md describes each kind.
struct Shape {
    enum class Kind {
        Box,      ///< Stands on the origin.
        Lathe,    ///< `Points` are (radius, height) from the bottom up, turned about y and stretched by `Size`.
        Extrude,  ///< `Points` outline it in x and y; it is `Size.z` thick, half to each side.
        Quad,     ///< `Size.x` by `Size.z` about the origin, facing up; u runs along x and v along z, 0..1.
    };

    enum Side : uint8_t { Left = 1, Right = 2, Bottom = 4, Top = 8, Front = 16, Back = 32 };

    Kind Form = Kind::Box;
    Vec3 Size{1};
    Cinder::Color Color{1};
    std::optional<Cinder::Color> TopColor;  ///< The colour shades into this one toward the top.

    std::optional<Vec2> TopSize;  ///< Of a box that tapers.
    Vec2 TopShift;                ///< Of a box that leans, along x and z.
    float Bevel = 0;              ///< Cut from every edge of a box.
    float Round = 0;              ///< Cut from its upright edges.

    std::vector<Vec2> Points;
    int Sides = 8;
    float Arc = 360;

    uint8_t OpenSides = 0;  ///< Faces that look straight toward these sides are left out.
    bool Glows = false;
    bool CastsShadow = true;

    Geometry Build() const;

    /// Holds it, without building it.
    Bounds LocalBounds() const;
};

/// A mesh of shapes put together in code.
class MeshRecipe {
public:
    void Add(Shape shape, const Mat4& placement);
    void Add(Shape shape, Vec3 position = {}, Quat rotation = {1, 0, 0, 0});
    bool IsEmpty() const { return pieces.empty(); }

    /// No triangle is made before the mesh is used.
    std::shared_ptr<const Mesh> ToMesh() &&;

private:
    std::vector<std::pair<Shape, Mat4>> pieces;
};

}  // namespace Cinder
