/*
 * Builds three programs from one pair of shader sources, told apart by the LIT and MATERIAL
 * defines: vertex colours in daylight, a material in daylight, and a material without light.
 * BeginFrame gives all three the camera and the shadow map, so it must come before UsePlain and
 * Use in a frame. Use then binds the texture and sets what differs between materials. Uploaded
 * textures are kept until their sources are gone.
 */
#include "Engine/Rendering/ModelShader.h"

#include "Engine/Rendering/Daylight.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShadowMap.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

// Colours stay in sRGB, taken as the square root of linear light.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glows;
layout(location = 4) in vec2 uv;

uniform mat4 viewProjection, toShadowMap;
uniform vec2 shadowReach;
uniform vec3 toSun, sun, fromSky, fromGround, fromFront;
uniform vec4 textureTransform;

out vec3 inShade;
#ifdef LIT
out vec3 sunAdds;
out vec3 shadowPoint;
#endif
#ifdef MATERIAL
out vec2 texturePoint;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    inShade = color.rgb;
#ifdef LIT
    vec3 ambient = mix(fromGround, fromSky, normal.y * 0.5 + 0.5) + fromFront * max(-normal.z, 0.0);
    vec3 direct = sun * clamp(dot(normal, toSun), 0.0, toSun.y * 1.12);  // or pale roofs would burn out
    if (glows == 0.0) inShade *= sqrt(ambient);
    sunAdds = glows == 0.0 ? color.rgb * sqrt(ambient + direct) - inShade : vec3(0.0);
    // Off the surface by as much as it rises within the texels that are read, or it would shade itself.
    float lift = dot(abs(normal.xz), shadowReach) + 0.01;
    shadowPoint = (toShadowMap * vec4(position + normal * lift, 1.0)).xyz;
#endif
#ifdef MATERIAL
    texturePoint = (uv * textureTransform.xy + textureTransform.zw) * vec2(1.0, -1.0);
#endif
}
)";

// Each of the two shadow reads gives 0 to 1, and half their sum is the share of sun to add. With
// ambient 0.25 and direct 0.75 a white vertex has 0.5 in shade and 0.5 to add, so one read lit and
// one dark gives 0.75.
constexpr std::string_view fragmentShader = R"(
in vec3 inShade;
#ifdef LIT
in vec3 sunAdds;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowSpread;
#endif
#ifdef MATERIAL
in vec2 texturePoint;
uniform sampler2D picture;
uniform vec4 tint;
#endif
out vec4 result;

void main() {
    result = vec4(inShade, 1.0);
#ifdef LIT
    float sunlit = texture(shadowMap, shadowPoint - shadowSpread) + texture(shadowMap, shadowPoint + shadowSpread);
    result.rgb += sunAdds * sunlit * 0.5;
#endif
#ifdef MATERIAL
    result *= tint * texture(picture, texturePoint);
#endif
}
)";

/// With premultiplied alpha, adding light is covering nothing.
Color TintOf(const Material& material) {
    // With alpha 0.5, (1, 0.5, 0) becomes (0.5, 0.25, 0). Additive blending passes alpha 0 with
    // it, so the background is kept in full; other blending passes 0.5 and keeps half.
    const Vec3 rgb(material.Color);
    if (material.Blending == Blending::Opaque) return {rgb, 1};
    return {rgb * material.Color.a, material.Blending == Blending::Additive ? 0 : material.Color.a};
}

}  // namespace

ModelShader::ModelShader()
    : plain(vertexShader, fragmentShader, "#define LIT"),
      lit(vertexShader, fragmentShader, "#define LIT\n#define MATERIAL"),
      unlit(vertexShader, fragmentShader, "#define MATERIAL"),
      white(Bitmap(1, 1, Rgba(255))) {
    // These never change and stay with each program, so once is enough. The unlit program does not
    // read them.
    for (const Gl::Program* program : {&plain, &lit}) {
        program->Use();
        program->Set("toSun", Daylight::ToSun);
        program->Set("sun", Daylight::Sun);
        program->Set("fromSky", Daylight::FromSky);
        program->Set("fromGround", Daylight::FromGround);
        program->Set("fromFront", Daylight::FromFront);
    }
}

Gl::TriangleBuffer ModelShader::MakeBuffer() {
    using enum Gl::Attribute::Type;
    // The order gives the locations 0 to 4 of the vertex shader, so the two lists must change
    // together.
    return {sizeof(Vertex),
            {{3, Float, offsetof(Vertex, Position)},
             {3, Float, offsetof(Vertex, Normal)},
             {4, UnitByte, offsetof(Vertex, Color)},
             {1, UnitByte, offsetof(Vertex, Glows)},
             {2, Float, offsetof(Vertex, UV)}}};
}

void ModelShader::BeginFrame(const View& view, const ShadowMap& shadows) {
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    for (const Gl::Program* program : {&plain, &lit, &unlit}) {
        program->Use();
        program->Set("viewProjection", view.ViewProjection);
        shadows.Offer(*program);
    }
}

void ModelShader::Use(const Material& material) {
    (material.Texture ? Uploaded(material.Texture) : white).Bind();
    const Gl::Program& program = material.Unlit ? unlit : lit;
    program.Use();
    program.Set("tint", TintOf(material));
    // The textures repeat, so whole shifts make no difference: 12.25 becomes 0.25 and -0.25
    // becomes 0.75. This keeps the numbers small however far a texture scrolls.
    program.Set("textureTransform", Vec4(material.TextureScale, glm::fract(material.TextureOffset)));
}

// The reference holds only until the next upload, which may move the vector's contents; Use binds
// it at once.
const Gl::Texture& ModelShader::Uploaded(const std::shared_ptr<const Texture>& texture) {
    for (const auto& [source, uploaded] : textures) {
        if (source.lock() == texture) return uploaded;
    }
    return textures.emplace_back(texture, Gl::Texture(texture->Paint(), {.Repeats = true, .Mipmaps = true})).second;
}

}  // namespace Cinder
