/*
 * Draws the scene's interface as one batch of triangles that share a single atlas texture. Each
 * paint picks the atlas side from the viewport's density, rebuilds the vertices, passes the
 * atlas's pending uploads to the texture and then draws. The mesh and the texture must agree on
 * that side, so they are replaced together.
 */
#include "Engine/UI/UiPainter.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <optional>

#include "Engine/Rendering/Gl.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UiMesh.h"

namespace Cinder {
namespace {

// Maps canvas points from 0 to canvasSize onto -1 to 1, the range that OpenGL clips to.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in float vertexGreyness;
uniform vec2 canvasSize;
uniform float atlasSide;
out vec2 place;
flat out vec4 tint;
flat out float greyness;

void main() {
    place = texel / atlasSide;
    tint = vertexTint;
    greyness = vertexGreyness;
    gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Greying keeps a lift in proportion to alpha: opaque white comes to 0.72 + 0.2 = 0.92 before the
// cool tint, while a texel with no colour and no alpha stays at zero.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D atlas;
in highp vec2 place;
flat in vec4 tint;
flat in float greyness;
out vec4 color;

void main() {
    color = texture(atlas, place) * tint;
    float washedOut = dot(color.rgb, vec3(0.22, 0.42, 0.08)) + 0.2 * color.a;
    color.rgb = mix(color.rgb, washedOut * vec3(0.96, 0.99, 1.06), greyness);
}
)";

// A viewport 1080 pixels high over a canvas of 1920 units has 0.5625 pixels per unit and gets the
// 2048 atlas.
int AtlasSideFor(float pixelsPerUnit) {
    constexpr float densestForSmallAtlas = 0.8f;
    return pixelsPerUnit <= densestForSmallAtlas ? 2048 : 4096;
}

}  // namespace

struct UiPainter::State {
    using enum Gl::Attribute::Type;

    Gl::Program Program{vertexShader, fragmentShader};
    Gl::TriangleBuffer Triangles{sizeof(UiVertex),
                                 {{2, Float, offsetof(UiVertex, Position)},
                                  {2, Float, offsetof(UiVertex, Texel)},
                                  {4, Float, offsetof(UiVertex, Tint)},
                                  {1, Float, offsetof(UiVertex, Greyness)}}};
    std::vector<uint32_t> Indices;
    std::optional<UiMesh> Mesh;
    std::optional<Gl::Texture> Texture;
};

UiPainter::UiPainter() : state(std::make_unique<State>()) {}

UiPainter::~UiPainter() = default;

void UiPainter::Paint(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const Vec2 canvasSize = Scene::Current().CanvasSize;
    const float pixelsPerUnit = static_cast<float>(height) / canvasSize.y;
    const int side = AtlasSideFor(pixelsPerUnit);
    if (!state->Mesh || state->Mesh->Atlas().Side() != side) {
        state->Mesh.emplace(side);
        state->Texture.emplace(Bitmap(side, side));
    }

    UiMesh& mesh = *state->Mesh;
    mesh.Build(pixelsPerUnit);
    // Taken before the check for an empty mesh, so the texture keeps up with the atlas even when
    // nothing is drawn.
    for (const auto& [corner, pixels] : mesh.Atlas().TakeUploads()) state->Texture->Write(corner.x, corner.y, pixels);
    if (mesh.Vertices().empty()) return;
    state->Indices.resize(mesh.Vertices().size());
    // The vertices already come in triangle order, so the indices simply count up from 0.
    std::iota(state->Indices.begin(), state->Indices.end(), 0);

    glViewport(x, y, width, height);
    state->Program.Use();
    state->Program.Set("canvasSize", canvasSize);
    state->Program.Set("atlasSide", static_cast<float>(side));
    state->Texture->Bind();
    state->Triangles.Upload(mesh.Vertices(), state->Indices);
    state->Triangles.Draw(0, state->Indices.size());
}

}  // namespace Cinder
