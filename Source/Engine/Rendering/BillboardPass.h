#pragma once

#include <vector>

#include "Engine/Rendering/Billboard.h"
#include "Engine/Rendering/Gl.h"

namespace Cinder {

class Scenery;
struct View;

/// Draws the billboards of all sources in view in one call.
class BillboardPass {
public:
    BillboardPass();

    /// Works out the billboards in view, which takes no drawing, so that it may come before what the drawing waits for.
    void Prepare(const Scenery& scenery, const View& view);

    /// Draws what Prepare found.
    void Draw(const View& view);

private:
    struct Corner {
        Vec3 Position;
        Vec2 UV;
        Rgba Color;
    };

    struct SeenSource {
        const BillboardSource* Source;
        float Depth;
    };

    void Gather(const Scenery& scenery, const View& view);
    void AddQuad(const Billboard& billboard, Vec3 right, Vec3 up);

    Gl::Program program;
    Gl::Texture atlas;
    Gl::TriangleBuffer buffer;

    std::vector<SeenSource> sources;
    std::vector<Billboard> billboards;
    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
};

}  // namespace Cinder
