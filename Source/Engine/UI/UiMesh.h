#pragma once

#include <vector>

#include "Engine/UI/UiAtlas.h"

namespace Cinder {

class Image;
class Label;
class SceneObject;

struct UiVertex {
    Vec2 Position;  ///< In canvas units.
    Vec2 Texel;     ///< In the atlas.
    Color Tint;     ///< Multiplied by its alpha.
    float Greyness = 0;
};

/// Turns the showing canvases into one list of triangles, back to front. Whatever is hidden, transparent or off the
/// screen is left out.
class UiMesh {
public:
    explicit UiMesh(int atlasSide) : atlas(atlasSide) {}

    void Build(float pixelsPerUnit);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    UiAtlas& Atlas() { return atlas; }

private:
    struct Style;
    struct Brush;
    struct Patch;

    void AddCanvases();
    void AddTree(const SceneObject& object, Style style);
    void AddImage(const Image& image, const Style& style);
    void AddSliced(const Image& image, const Brush& brush, const Patch& area);
    void AddLabel(const Label& label, const Style& style);
    void AddFilled(const Brush& brush, const Patch& patch, const Patch& shown);
    void AddSector(const Brush& brush, const Patch& patch, float share);
    void AddPatch(const Brush& brush, const Patch& patch);
    void AddVertex(const Brush& brush, const Patch& patch, Vec2 point);
    float TexelsPerUnit(Vec2 drawnSize) const;

    UiAtlas atlas;
    float pixelDensity = 0;
    std::vector<UiVertex> vertices;
};

}  // namespace Cinder
