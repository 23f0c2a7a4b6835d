/*
 * Turns the billboards of a scene into one batch of textured quads. Prepare gathers the sources
 * that touch the view, farthest first, and builds corners and indices in memory; Draw then uploads
 * and draws them, so it shows whatever the last Prepare left. The vectors are members so that
 * their capacity lasts from frame to frame. Draw sets no blending or depth state of its own and
 * relies on what is in force.
 */
#include "Engine/Rendering/BillboardPass.h"

#include <algorithm>

#include "Engine/Rendering/BillboardAtlas.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

constexpr size_t usualSources = 256;
constexpr size_t usualBillboards = 4096;

/// A billboard leans back to face the camera. It is drawn nearer by this share of its height, so that the wall behind
/// it and the ground do not cut it off.
constexpr float clearance = 0.6f;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePoint;
flat out vec4 tint;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texturePoint = uv;
    tint = color;
}
)";

// The atlas sampler is not set anywhere in this class, so it keeps OpenGL's default of unit 0,
// which is also the default of Texture::Bind. Tint and texture are both premultiplied, and so is
// their product.
constexpr std::string_view fragmentShader = R"(
in vec2 texturePoint;
flat in vec4 tint;
uniform sampler2D atlas;
out vec4 result;
void main() { result = tint * texture(atlas, texturePoint); }
)";

/// Where the top of the picture points, in the plane of these axes.
Vec2 TopDirection(const Billboard& billboard, Vec3 right, Vec3 up) {
    const Vec2 along = Normalized(Vec2(glm::dot(billboard.Direction, right), glm::dot(billboard.Direction, up)));
    if (along != Vec2(0)) return along;
    // Roll turns clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
    return {std::sin(billboard.Roll * DegreesToRadians), std::cos(billboard.Roll * DegreesToRadians)};
}

}  // namespace

BillboardPass::BillboardPass()
    : program(vertexShader, fragmentShader),
      atlas(BillboardAtlas::Paint()),
      buffer(sizeof(Corner), {{3, Gl::Attribute::Type::Float, offsetof(Corner, Position)},
                              {2, Gl::Attribute::Type::Float, offsetof(Corner, UV)},
                              {4, Gl::Attribute::Type::UnitByte, offsetof(Corner, Color)}}) {
    sources.reserve(usualSources);
    billboards.reserve(usualBillboards);
    corners.reserve(usualBillboards * 4);
    indices.reserve(usualBillboards * 6);
}

void BillboardPass::Prepare(const Scenery& scenery, const View& view) {
    Gather(scenery, view);
    corners.clear();
    indices.clear();
    const Vec3 right = view.Eye.Rotation * Axis::Right;
    const Vec3 up = view.Eye.Rotation * Axis::Up;
    for (Billboard& billboard : billboards) {
        if (!billboard.LiesFlat) {
            // Changes the gathered copy, not the source. The move is along the line to the eye, so
            // a perspective view keeps the centre in place; a height of 2 moves it 1.2 units.
            billboard.Position += Normalized(view.Eye.Position - billboard.Position) * billboard.Size.y * clearance;
        }
        AddQuad(billboard, billboard.LiesFlat ? Axis::Right : right, billboard.LiesFlat ? Axis::Forward : up);
    }
}

void BillboardPass::Draw(const View& view) {
    if (indices.empty()) return;
    program.Use();
    program.Set("viewProjection", view.ViewProjection);
    atlas.Bind();
    buffer.Upload(corners, indices);
    buffer.Draw(0, indices.size());
}

void BillboardPass::Gather(const Scenery& scenery, const View& view) {
    sources.clear();
    for (const BillboardSource* source : scenery.BillboardSources) {
        const Bounds volume = source->WorldBounds();
        // By the object, not by the bounds, which flicker with the billboards and would make sources swap places.
        if (view.Volume.Touches(volume)) sources.push_back({source, view.DepthOf(source->Position())});
    }
    // Farthest first, so that nearer sources blend over those behind. Only whole sources are
    // sorted; the billboards of one source stay in the order it appended them.
    std::ranges::sort(sources, std::greater(), &SeenSource::Depth);

    billboards.clear();
    for (const SeenSource& seen : sources) seen.Source->AppendBillboards(billboards);
}

void BillboardPass::AddQuad(const Billboard& billboard, Vec3 right, Vec3 up) {
    const float alpha = Clamp01(billboard.Color.a);
    // Premultiplied, with glow taking away only the covering part. Orange (1, 0.5, 0) at alpha 0.5
    // and full glow becomes (0.5, 0.25, 0, 0), which adds light under premultiplied blending and
    // hides nothing.
    const Rgba color = ToRgba({Vec3(billboard.Color) * alpha, alpha * (1 - billboard.Glow)});
    if (color == Rgba(0)) return;

    const Vec2 top = TopDirection(billboard, right, up);
    const Vec3 toTop = (right * top.x + up * top.y) * (billboard.Size.y / 2);
    // A quarter turn clockwise from the top direction, so the quad stays a rectangle at any roll.
    const Vec3 toRight = (right * top.y - up * top.x) * (billboard.Size.x / 2);

    const auto first = static_cast<uint32_t>(corners.size());
    // Bottom left, top left, top right, bottom right. The indices below rely on this order: both
    // triangles share the diagonal from the first corner to the third.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.push_back({billboard.Position + toRight * corner.x + toTop * corner.y,
                           BillboardAtlas::PointOf(billboard.Shape, corner), color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace Cinder
